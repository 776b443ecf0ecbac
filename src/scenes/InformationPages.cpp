/*
 * Builds two overlay pages, one for word levels and one for the player's tiles, each with two tabs
 * that show the same subject differently. AddTabs makes the tabs and the switch between them, and
 * the page builders then fill each tab. The level tables share their columns and row figures
 * through FillLevelRow, and the tile wells share Arrange and ScaleToFit. Some rows are built here
 * at once, while others are handed over as builder functions for the page components to use.
 */
#include <fmt/core.h>

#include "match/MatchManager.h"
#include "match/WordLengthInfoUI.h"
#include "menus/BagScreenContent.h"
#include "menus/PoolBallReference.h"
#include "menus/ReferenceScreenContent.h"
#include "menus/ScaleToFit.h"
#include "menus/YourTiles.h"
#include "presentation/TileUI.h"
#include "scenes/GameScene.h"
#include "scenes/PageKit.h"
#include "scenes/SwitchKit.h"
#include "scenes/TileTemplate.h"

namespace odds {
namespace {

using Flow = LayoutGroup::Flow;

constexpr Vec2 kLevelsPage{1180, 1040};
constexpr Vec2 kTilesPage{1800, 1040};
constexpr Color kStripe = Color::Hex(0xF6E9CB);
constexpr TextStyle kHeading{.Size = 30, .Tint = Palettes::kFadedInk};
constexpr TextStyle kEntry{.Size = 40, .Tint = Palettes::kInk};

// The two faces of a page. A switch at its foot turns from one to the other.
struct Tabs {
  Object& First;
  Object& Second;
};

// Expects a close button already placed on the page: its height is reused for the switch, and it
// is itself moved to the right.
Tabs AddTabs(const Page& page, Button& closeButton, const std::string& first, const std::string& second) {
  const Tabs tabs{page.Sheet.AddChild("FirstTab"), page.Sheet.AddChild("SecondTab")};
  // Only the first face starts active, in agreement with index 0 of the switch.
  tabs.Second.SetActive(false);

  constexpr Vec2 kSegment{260, 92};
  // Both controls stop 70 short of the sheet's sides. On the levels page edge is 520: the button's
  // right side lands at 520, and the switch, two segments of 260, is centred at -260 to start at
  // -520.
  const float edge = page.Sheet.Size.x / 2 - 70;
  const float y = closeButton.LocalPosition().y;
  closeButton.SetLocalPosition({edge - closeButton.Owner().Size.x / 2, y});
  AddSwitch(page.Sheet, "Tabs", {first, second}, {kSegment.x - edge, y}, kSegment, 36)
      .OnSelectionChanged.Add(&page.Sheet, [tabs](int index) {
        tabs.First.SetActive(index == 0);
        tabs.Second.SetActive(index == 1);
      });
  return tabs;
}

// Makes the object take its size from its children both ways. A caller that needs a fixed width
// must turn FitsWidth off again, as AddRowList does.
LayoutGroup& Arrange(Object& object, Flow flow, float spacing) {
  auto& layout = object.Add<LayoutGroup>();
  layout.Direction = flow;
  layout.Spacing = Vec2(spacing);
  layout.FitsWidth = layout.FitsHeight = true;
  return layout;
}

// The columns of both tables of word levels.
constexpr float kLengthX = -300;
constexpr float kLevelX = -10;
constexpr float kPointsX = 190;
constexpr float kMultX = 410;

Object& AddLevelTable(Object& tab, const char* lengthHeading) {
  // Only the first entry spells out std::pair. It settles the element type of the list, which bare
  // braces cannot do.
  for (const auto& [heading, x] :
       {std::pair{lengthHeading, kLengthX}, {"level", kLevelX}, {"points", kPointsX}, {"mult", kMultX}}) {
    AddLabel(tab, "Heading", heading, {x, 350}, {400, 40}, kHeading);
  }
  Object& table = tab.AddChild("Table", {0, -8});
  Arrange(table, Flow::Column, 8);
  return table;
}

Label& AddFigure(Object& row, std::string name, float x, Color color) {
  Object& plate = AddImage(row, std::move(name), "UI/SmallPanel", {x, 0}, {160, 60}, color).Owner();
  return AddLabel(plate, "Figure", "", {}, {140, 56}, {.Size = 42, .Tint = kWhite});
}

// Lets both kinds of row share FillLevelRow and still wire the labels into component fields of
// their own.
struct LevelFigures {
  Label& Level;
  Label& Points;
  Label& Mult;
};

LevelFigures FillLevelRow(Object& row, float height) {
  row.Size = {kLevelsPage.x - 140, height};
  AddImage(row, "Stripe", "UI/SmallPanel", {}, row.Size, kStripe);
  // Midway between the points and mult columns, at 300, so that the row reads as a product.
  AddLabel(row, "Times", "×", {(kPointsX + kMultX) / 2, 0}, {}, kEntry);
  // A braced list is evaluated from left to right, so the children are added in the order level,
  // points, mult.
  return {AddLabel(row, "Level", "", {kLevelX, 0}, {170, 60}, kEntry),
          AddFigure(row, "Points", kPointsX, Palettes::kPoints),
          AddFigure(row, "Mult", kMultX, Palettes::kMult)};
}

// The length picks the picture too: 3 asks for "Consumables/3-Ball", so a ball drawing is needed
// for each length up to kLongestWord.
PoolBallReferenceRow& AddBallRow(Object& table, int length) {
  Object& object = table.AddChild(fmt::format("Row {}", length));
  const LevelFigures figures = FillLevelRow(object, 86);
  AddImage(object, "Ball", fmt::format("Consumables/{}-Ball", length), {-462, 0}, {84, 84});
  AddLabel(object, "Length", fmt::format("{}-letter words", length), {-262, 0}, {300, 60}, kEntry);

  auto& row = object.Add<PoolBallReferenceRow>();
  row.LevelText = figures.Level;
  row.BaseText = figures.Points;
  row.MultText = figures.Mult;
  return row;
}

// Serves as a prefab for ReferenceScreenContent. The length is left blank here, unlike in
// AddBallRow, which knows it when it builds the row.
WordLengthInfoUI& BuildLengthLine(Object& object) {
  const LevelFigures figures = FillLevelRow(object, 74);
  auto& line = object.Add<WordLengthInfoUI>();
  line.lengthText = AddLabel(object, "Length", "", {kLengthX, 0}, {200, 60}, kEntry);
  line.levelText = figures.Level;
  line.pointsText = figures.Points;
  line.multiplierText = figures.Mult;
  return line;
}

void AddLevelsPage(Object& root) {
  const Page page = AddPage(root, "ReferenceScreen", "Word Levels", kLevelsPage);
  auto& reference = root.AddChild("PoolBallReference").Add<PoolBallReference>();
  reference.ReferenceScreen = page.Overlay;
  reference.BackButton = AddFooterButton(page, "BackButton", "Close");
  const Tabs tabs = AddTabs(page, *reference.BackButton, "Pool balls", "All lengths");

  Object& balls = AddLevelTable(tabs.First, "pool ball");
  // Includes kLongestWord itself, and the rows are appended by rising length.
  for (int length = 1; length <= PoolBallReference::kLongestWord; ++length) {
    reference.Rows.emplace_back(AddBallRow(balls, length));
  }

  auto& lengths = tabs.Second.Add<ReferenceScreenContent>();
  lengths.contentParent = AddLevelTable(tabs.Second, "letters in the word");
  lengths.wordLengthInfoPrefab = BuildLengthLine;
}

// A tinted well whose contents shrink until they all show. Returns what holds them.
Object& AddTileWell(Object& tab, std::string name, Vec2 at, Vec2 size, Flow flow) {
  AddPanel(tab, "Well", at, size, kStripe);
  // The room leaves a margin of 18 on each side of the well. The holder is a separate child
  // because it grows with its contents and is scaled, while the room keeps its size.
  Object& holder = AddBox(tab, "Room", at, size - 36.f).AddChild(std::move(name));
  auto& fit = holder.Add<ScaleToFit>();
  fit.Content = Arrange(holder, flow, 12);
  fit.LargestScale = 0.85f;
  return holder;
}

// The two piles stand at -422 and 422 and are 816 wide, which leaves 28 between them and 70 to
// each side of the sheet.
Object& AddPile(Object& tab, std::string name, std::string caption, float x) {
  AddLabel(tab, "Heading", std::move(caption), {x, 342}, {700, 50}, kEntry);
  return AddTileWell(tab, std::move(name), {x, -16}, {816, 640}, Flow::Grid);
}

Object& BuildTileRow(Object& object) {
  Arrange(object, Flow::Row, 12);
  return object;
}

Object& AddRowList(Object& holder, std::string name, std::string caption) {
  // Ten tiles with 12 between them. The last tile needs no gap after it, hence the subtraction.
  constexpr float kWidth = 10 * (kTileSize.x + 12) - 12;
  AddLabel(holder, "Heading", std::move(caption), {}, {kWidth, 72},
           {.Size = 60, .Tint = Palettes::kInk, .Horizontal = Align::Start});
  Object& list = AddBox(holder, std::move(name), {}, {kWidth, 0});
  LayoutGroup& layout = Arrange(list, Flow::Column, 12);
  // Keeps the list ten tiles wide even if its rows are shorter, so that they line up under the
  // heading at the left. The height still grows from 0.
  layout.FitsWidth = false;
  layout.Horizontal = Align::Start;
  return list;
}

BagScreenContent& AddTilesPage(Object& root) {
  const Page page = AddPage(root, "YourTilesScreen", "Your Tiles", kTilesPage);
  const Tabs tabs = AddTabs(page, AddCloseButton(page), "Side by side", "Rows of ten");

  AddLabel(page.Sheet, "Hint", "When the bag runs out, the discards go back in.", {90, -416}, {740, 60},
           kHeading);

  auto& piles = root.AddChild("YourTiles").Add<YourTiles>();
  piles.Screen = page.Overlay;
  piles.UITilePrefab = BuildTileUI;
  piles.BagGrid = AddPile(tabs.First, "BagGrid", "In the bag", -422);
  piles.DiscardGrid = AddPile(tabs.First, "DiscardGrid", "Discarded", 422);

  // Both lists share one holder, so they stack and shrink together.
  Object& holder = AddTileWell(tabs.Second, "Lists", {0, 14}, {1660, 700}, Flow::Column);
  auto& rows = tabs.Second.Add<BagScreenContent>();
  rows.bagContentParent = AddRowList(holder, "BagRows", "In the bag");
  rows.discardContentParent = AddRowList(holder, "DiscardRows", "Discarded");
  // BuildTileUI returns the component, but this prefab has to return the object that carries it.
  rows.tileUIPrefab = [](Object& object) -> Object& { return BuildTileUI(object).Owner(); };
  rows.rowPrefab = BuildTileRow;
  return rows;
}

}  // namespace

void BuildInformationPages(GameScene& scene) {
  AddLevelsPage(scene.Root);
  // Match is dereferenced unchecked, so it must be set in the scene before this runs.
  scene.Match->bagScreenContent = AddTilesPage(scene.Root);
}

}  // namespace odds
