// How rare a knick-knack is. The numbers are saved. Boss only labels the tooltip of a boss's cell.
#pragma once

#include <string_view>

namespace odds {

enum class RarityLevel { None, Common, Rare, Legendary, Cursed, Boss };

constexpr std::string_view NameOf(RarityLevel rarity) {
  switch (rarity) {
    case RarityLevel::Common: return "Common";
    case RarityLevel::Rare: return "Rare";
    case RarityLevel::Legendary: return "Legendary";
    case RarityLevel::Cursed: return "Cursed";
    case RarityLevel::Boss: return "Boss";
    default: return "None";
  }
}

}  // namespace odds
