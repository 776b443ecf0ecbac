// A fixed bonus that one knick-knack carries on top of its own effect.
#pragma once

#include <optional>
#include <string>

#include "items/EditionType.h"
#include "match/ScoreModification.h"

namespace odds {

struct ItemData;

class Edition : public IScoreModifier {
 public:
  virtual std::string Name() const { return ""; }
  virtual std::string Description() const { return ""; }
  virtual EditionType Type() const { return EditionType::None; }

  virtual void OnInit(ItemData&) {}
  virtual void OnActivate(ItemData&) {}
  virtual void OnDeactivate(ItemData&) {}

  std::optional<ScoreModification> Estimate(const TileGroup&) const override { return {}; }
  std::optional<ScoreModification> Apply(const TileGroup&) override { return {}; }
};

class NoEdition : public Edition {};

}  // namespace odds
