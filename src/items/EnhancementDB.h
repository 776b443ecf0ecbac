// Makes enhancements, and holds the tile faces of each kind.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "items/Enhancement.h"
#include "words/Singleton.h"

namespace odds {

class EnhancementDB : public Singleton<EnhancementDB> {
 public:
  static constexpr std::array ALL_ENHANCEMENTS{
      EnhancementType::Marble, EnhancementType::Wooden,     EnhancementType::Velvet,  EnhancementType::Diamond,
      EnhancementType::Gold,   EnhancementType::Blackboard, EnhancementType::Leather, EnhancementType::Rust};

  std::vector<SpriteRef> WoodenTiles;
  std::vector<SpriteRef> MarbleTiles;
  std::vector<SpriteRef> VelvetTiles;
  std::vector<SpriteRef> DiamondTiles;
  std::vector<SpriteRef> GoldTiles;
  std::vector<SpriteRef> BlackboardTiles;
  std::vector<SpriteRef> RustTiles;
  std::vector<SpriteRef> LeatherTiles;

  // Empty for None.
  std::span<const SpriteRef> FacesOf(EnhancementType type) const;

  // A new enhancement that has not touched any tile. An unknown type gives NoEnhancement.
  static std::shared_ptr<Enhancement> Create(EnhancementType type);
  static void InitEnhancement(TileData& data, EnhancementType type);
  // The first kind that the text names, or null.
  static std::shared_ptr<Enhancement> GetDefaultEnhancementForTooltip(std::string_view text);
};

}  // namespace odds
