/*
 * Draws the game's items and tiles as sheets of captioned cells in a grid. LayOut hangs a canvas
 * with a felt background on MatchManager's owner and passes it to the sheet's Fill function. Each
 * fill function works out cell indices for itself and lets AddCell turn them into places, so the
 * sheets share the grid but no state.
 */
#include "gallery/Sheets.h"

#include "items/EnhancementDB.h"
#include "match/MatchManager.h"
#include "match/Tile.h"
#include "presentation/TileUI.h"
#include "scenes/EditionMaterials.h"
#include "scenes/ItemTables.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"

namespace odds {
namespace {

constexpr int kColumns = 13;
constexpr Vec2 kCell{146, 178};

Object& AddCell(Object& canvas, int index, std::string_view caption) {
  // Cells run along the rows: index 15 is column 2 of row 1, so its corner is (292, 178) and the
  // cell is placed at (376, 260).
  const Vec2 corner = kCell * Vec2(index % kColumns, index / kColumns);
  Object& cell = canvas.AddChild("Cell", OnCanvas(corner.x + 84, corner.y + 82));
  AddLabel(cell, "Caption", std::string(caption), {0, -88}, {kCell.x - 6, 26}, {.Size = 20});
  return cell;
}

Image& AddItem(Object& cell, const ItemTemplate& row) {
  const char* folder = row.Kind == ItemKind::KnickKnack ? "Persistents/" : "Consumables/";
  Image& picture = AddImage(cell, row.Name, folder + row.Name);
  picture.Owner().SetLocalScale(kItemScale);
  return picture;
}

void FillWithItems(Object& canvas) {
  int index = 0;
  for (const std::span<const ItemTemplate> table : {KnickKnackTable(), ConsumableTable()}) {
    for (const ItemTemplate& row : table) AddItem(AddCell(canvas, index++, row.Name), row);
  }
}

void FillWithEditions(Object& canvas) {
  const std::pair<const char*, const Material*> editions[] = {{"None", nullptr},
                                                              {"Radioactive", &RadioactiveMaterial()},
                                                              {"Antique", &AntiqueMaterial()},
                                                              {"Digital", &DigitalMaterial()},
                                                              {"Shiny", &ShinyMaterial()}};
  int index = 0;
  for (const auto& [name, material] : editions) {
    for (int column = 0; column < kColumns; ++column) {
      // Every row takes the same knick-knacks, so an edition can be compared with the others down
      // a column. Column 12 reads entry 36, so the table must hold at least 37.
      AddItem(AddCell(canvas, index++, name), KnickKnackTable()[size_t{3} * column]).Material = material;
    }
  }
}

// A column for each kind: its variants, then one under the debuff mark.
void FillWithTiles(Object& canvas) {
  std::vector<EnhancementType> types{EnhancementType::None};
  types.insert(types.end(), EnhancementDB::ALL_ENHANCEMENTS.begin(), EnhancementDB::ALL_ENHANCEMENTS.end());
  constexpr int kVariants = 3;
  // Starting at 2 leaves room for eleven kinds. A twelfth would reach column 13, which is column 0
  // of the next row.
  int column = 2;
  for (const EnhancementType type : types) {
    Tile& tile = MatchManager::Instance().CreateTile(TileData::Of('w'));
    if (type != EnhancementType::None) tile.Enhance(type);
    const std::span<const SpriteRef> faces = EnhancementDB::Instance().FacesOf(type);
    for (int row = 0; row <= kVariants; ++row) {
      Object& cell = AddCell(canvas, (row + 1) * kColumns + column, NameOf(type));
      TileUI& picture = BuildTileUI(cell.AddChild("Tile"));
      picture.SetTileData(&tile);
      // The faces repeat when there are fewer than rows: two faces give 0, 1, 0, 1. Without faces
      // the picture stays as SetTileData left it.
      if (!faces.empty()) picture.image->Sprite = faces[row % faces.size()];
      if (row == kVariants) AddImage(picture.image->Owner(), "Debuff", "Tiles/Debuff");
    }
    ++column;
  }
}

}  // namespace

std::span<const Sheet> AllSheets() {
  static constexpr Sheet kSheets[] = {
      {"items", FillWithItems}, {"editions", FillWithEditions}, {"tiles", FillWithTiles}};
  return kSheets;
}

void LayOut(const Sheet& sheet) {
  Object& canvas = AddCanvas(MatchManager::Instance().Owner(), "Sheet", Layers::kPages);
  AddImage(canvas, "Felt", "UI/Square", {}, Camera::kStageSize * kCanvasUnits, Color::Hex(0x1D675C));
  sheet.Fill(canvas);
}

}  // namespace odds
