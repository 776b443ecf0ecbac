// How knick-knacks and editions change the score of a word.
#pragma once

#include <optional>

namespace odds {

class TileGroup;

enum class ScoreType {
  Points,
  PlusMult,
  MinusMult,  // its value carries the minus sign
  TimesMult,
  EmptyMult,
  ItemSpecificMod_Voucher,
  ItemSpecificMod_Salt,
  ItemSpecificMod_GumballMachine,
};

struct ScoreModification {
  constexpr ScoreModification(ScoreType type, float value) : type(type), value(value) {}
  bool operator==(const ScoreModification&) const = default;

  ScoreType type;
  float value;
};

// An empty result is no effect.
class IScoreModifier {
 public:
  virtual ~IScoreModifier() = default;

  // What Apply would give. The blank chooser asks this of every word that fits, tens of thousands on one key
  // press, so it must neither allocate nor look the word up.
  virtual std::optional<ScoreModification> Estimate(const TileGroup& word) const = 0;
  // The real effect, once for each scored word.
  virtual std::optional<ScoreModification> Apply(const TileGroup& word) = 0;
};

}  // namespace odds
