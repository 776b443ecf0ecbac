// The rule under which the last match of a board is played. A boss only switches shared match state on and
// off; the match and the scorer act on that state.
#pragma once

#include <string>

namespace odds {

// Saved by number.
enum class BossType {
  None,
  Shortener,
  NoMostPlayedWord,
  AdjectiveDisabler,
  Discarder,
  NoConsonants,
  NoVowels,
  ShortWordPunisher,
  LengthEnforcer,
  SilentKiller,
};

// The member's name, or the number of a value that is not one.
std::string NameOf(BossType type);

class IBoss {
 public:
  virtual ~IBoss() = default;

  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual BossType Type() const = 0;
  virtual void ApplyAbility() = 0;
  // Safe to repeat.
  virtual void ClearAbility() = 0;
};

}  // namespace odds
