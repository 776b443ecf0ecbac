// The numbers and the edition of one item.
#pragma once

#include <memory>

#include "items/Edition.h"

namespace odds {

struct ItemData {
  int Points = 0;
  int Mult = 0;
  float TimesMult = 1;
  std::shared_ptr<odds::Edition> Edition = std::make_shared<NoEdition>();  // never null
};

}  // namespace odds
