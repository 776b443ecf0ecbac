// How often each edition is rolled, and how it looks.
#pragma once

#include <array>
#include <vector>

#include "items/EditionType.h"
#include "words/Singleton.h"

namespace odds {

struct ItemData;
struct Material;

class EditionDB : public Singleton<EditionDB> {
 public:
  // The weight counts against the sum of the whole table, so it need not be a percentage: with
  // weights 3 and 1, the first comes up three times in four.
  struct WeightedEdition {
    EditionType Type = EditionType::None;
    int Weight = 0;
  };

  // Leaves out None. A new kind also needs a case in Create and in MaterialOf, whose defaults
  // would treat it as None.
  static constexpr std::array ALL_EDITIONS{EditionType::Radioactive, EditionType::Antique, EditionType::Digital,
                                           EditionType::Shiny};

  // The materials are not owned here. One that is unset gives null, just as None does.
  const Material* RadioactiveMaterial = nullptr;
  const Material* AntiqueMaterial = nullptr;
  const Material* DigitalMaterial = nullptr;
  const Material* ShinyMaterial = nullptr;
  std::vector<WeightedEdition> Editions;

  static void InitEdition(ItemData& data, EditionType type);
  EditionType RollEdition() const;
  // Null for no edition.
  const Material* MaterialOf(EditionType type) const;
};

}  // namespace odds
