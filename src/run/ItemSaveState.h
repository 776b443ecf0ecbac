// One held item as the run save keeps it.
#pragma once

#include <string>
#include <vector>

#include "items/CustomData.h"
#include "items/EditionType.h"
#include "items/RarityLevel.h"

namespace odds {

struct CustomDataEntry {
  std::string key;
  std::string value;
};

struct ItemSaveState {
  std::string Name;
  odds::EditionType EditionType = odds::EditionType::None;
  RarityLevel Rarity = RarityLevel::None;
  std::vector<CustomDataEntry> SerializedCustomData;

  // A value that reads as a number comes back as a float, and the last entry of a key wins.
  odds::CustomData CustomData() const;
  void SetCustomData(const odds::CustomData& data);
};

}  // namespace odds
