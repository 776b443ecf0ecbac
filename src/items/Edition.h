// A fixed bonus that one knick-knack carries on top of its own effect.
#pragma once

#include <string>

#include "items/EditionType.h"
#include "items/ScoreEffect.h"

namespace odds {

struct ItemData;

// Does nothing by default: the hooks are empty and both score calls return an empty effect, so a
// kind overrides only what it changes.
class Edition : public IScoreModifier {
 public:
  virtual std::string Name() const { return ""; }
  virtual std::string Description() const { return ""; }
  virtual EditionType Type() const { return EditionType::None; }

  // EditionDB::InitEdition calls this after storing the edition, so the item already points to
  // this object.
  virtual void OnInit(ItemData&) {}
  virtual void OnActivate(ItemData&) {}
  virtual void OnDeactivate(ItemData&) {}

  // No kind here overrides this, so the estimate stays empty even where Apply gives a bonus.
  ScoreEffect Estimate(const TileGroup&) const override { return {}; }
  ScoreEffect Apply(const TileGroup&) override { return {}; }
};

// Lets an item without an edition still hold an object, so its hooks can be called without a null
// check.
class NoEdition : public Edition {};

// The amount is written out in both the text and Apply, here and in the next two kinds, so change
// both together.
class RadioactiveEdition : public Edition {
 public:
  std::string Name() const override { return "Radioactive"; }
  std::string Description() const override { return "+40 points"; }
  EditionType Type() const override { return EditionType::Radioactive; }
  ScoreEffect Apply(const TileGroup&) override { return PlusPoints(40); }
};

class AntiqueEdition : public Edition {
 public:
  std::string Name() const override { return "Antique"; }
  std::string Description() const override { return "+10 mult"; }
  EditionType Type() const override { return EditionType::Antique; }
  ScoreEffect Apply(const TileGroup&) override { return PlusMult(10); }
};

// A factor and not a sum: a mult of 20 becomes 30.
class DigitalEdition : public Edition {
 public:
  std::string Name() const override { return "Digital"; }
  std::string Description() const override { return "x1.5 mult"; }
  EditionType Type() const override { return EditionType::Digital; }
  ScoreEffect Apply(const TileGroup&) override { return TimesMult(1.5f); }
};

// Adds nothing to the score. Its bonus lies in the game's blank limit, so each OnActivate needs
// one OnDeactivate, or the limit drifts by one.
class ShinyEdition : public Edition {
 public:
  std::string Name() const override { return "Shiny"; }
  std::string Description() const override { return "+1 max blanks"; }
  EditionType Type() const override { return EditionType::Shiny; }
  void OnActivate(ItemData&) override;
  void OnDeactivate(ItemData&) override;
};

}  // namespace odds
