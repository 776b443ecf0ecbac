/*
 * Leads from an enhancement type, or a text that mentions one, to its tile faces and its
 * behaviour. InitEnhancement is the step that changes a tile; Create only makes the object, which
 * is all a tooltip needs. The faces come from the instance's own lists, while the other methods
 * are static and use no instance.
 */
#include "items/EnhancementDB.h"

#include "match/TileData.h"
#include "words/Strings.h"

namespace odds {

// The span looks straight into the member vector, so it must not be kept across a change to that
// list.
std::span<const SpriteRef> EnhancementDB::FacesOf(EnhancementType type) const {
  switch (type) {
    case EnhancementType::Wooden: return WoodenTiles;
    case EnhancementType::Marble: return MarbleTiles;
    case EnhancementType::Velvet: return VelvetTiles;
    case EnhancementType::Diamond: return DiamondTiles;
    case EnhancementType::Rust: return RustTiles;
    case EnhancementType::Gold: return GoldTiles;
    case EnhancementType::Leather: return LeatherTiles;
    case EnhancementType::Blackboard: return BlackboardTiles;
    default: return {};
  }
}

std::shared_ptr<Enhancement> EnhancementDB::Create(EnhancementType type) {
  switch (type) {
    case EnhancementType::Wooden: return std::make_shared<WoodenEnhancement>();
    case EnhancementType::Marble: return std::make_shared<MarbleEnhancement>();
    case EnhancementType::Velvet: return std::make_shared<VelvetEnhancement>();
    case EnhancementType::Diamond: return std::make_shared<DiamondEnhancement>();
    case EnhancementType::Rust: return std::make_shared<RustEnhancement>();
    case EnhancementType::Gold: return std::make_shared<GoldEnhancement>();
    case EnhancementType::Leather: return std::make_shared<LeatherEnhancement>();
    case EnhancementType::Blackboard: return std::make_shared<BlackboardEnhancement>();
    default: return std::make_shared<NoEnhancement>();
  }
}

void EnhancementDB::InitEnhancement(TileData& data, EnhancementType type) {
  // The former enhancement is dropped, but its additions remain: wooden and then marble on a tile
  // worth 1 point leaves 11 points plus the marble mult.
  data.Enhancement = Create(type);
  data.Enhancement->OnInit(data);
}

std::shared_ptr<Enhancement> EnhancementDB::GetDefaultEnhancementForTooltip(std::string_view text) {
  // The order of this table decides, not the order in the text: "gold or wood" gives Wooden. The
  // keywords are lowercase to match the lowered text, and short enough that "rust" also finds
  // "Rusty".
  static constexpr std::pair<std::string_view, EnhancementType> kKeywords[] = {
      {"wood", EnhancementType::Wooden},     {"marble", EnhancementType::Marble},
      {"velvet", EnhancementType::Velvet},   {"diamond", EnhancementType::Diamond},
      {"gold", EnhancementType::Gold},       {"blackboard", EnhancementType::Blackboard},
      {"leather", EnhancementType::Leather}, {"rust", EnhancementType::Rust}};
  const std::string lowered = Strings::ToLower(text);
  for (const auto& [keyword, type] : kKeywords) {
    if (lowered.find(keyword) != std::string::npos) return Create(type);
  }
  // Null and not a NoEnhancement, so the caller can tell that the text names no kind.
  return nullptr;
}

}  // namespace odds
