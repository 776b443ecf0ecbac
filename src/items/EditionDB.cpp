/*
 * Makes the edition object for an item, rolls a kind by weight, and finds the material for a kind.
 * A rolled type has no effect until InitEdition puts it on an item.
 */
#include "items/EditionDB.h"

#include "engine/Random.h"
#include "items/ItemData.h"

namespace odds {
namespace {

// None and any number outside the enum both give a NoEdition, so the result is not null.
std::shared_ptr<Edition> Create(EditionType type) {
  switch (type) {
    case EditionType::Radioactive: return std::make_shared<RadioactiveEdition>();
    case EditionType::Antique: return std::make_shared<AntiqueEdition>();
    case EditionType::Digital: return std::make_shared<DigitalEdition>();
    case EditionType::Shiny: return std::make_shared<ShinyEdition>();
    default: return std::make_shared<NoEdition>();
  }
}

}  // namespace

void EditionDB::InitEdition(ItemData& data, EditionType type) {
  data.Edition = Create(type);
  data.Edition->OnInit(data);
}

EditionType EditionDB::RollEdition() const {
  int total = 0;
  for (const WeightedEdition& entry : Editions) total += entry.Weight;
  int roll = Random::Range(0, total);
  for (const WeightedEdition& entry : Editions) {
    // Takes the weights off the roll until it drops below zero. With weights 70, 20 and 10, a roll
    // of 75 becomes 5 and then -15, which picks the second entry.
    roll -= entry.Weight;
    if (roll < 0) return entry.Type;
  }
  // An empty table ends here.
  return EditionType::None;
}

const Material* EditionDB::MaterialOf(EditionType type) const {
  switch (type) {
    case EditionType::Radioactive: return RadioactiveMaterial;
    case EditionType::Antique: return AntiqueMaterial;
    case EditionType::Digital: return DigitalMaterial;
    case EditionType::Shiny: return ShinyMaterial;
    default: return nullptr;
  }
}

}  // namespace odds
