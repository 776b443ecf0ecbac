/*
 * Checks how a zone arranges its tiles in slots and how a single tile looks and answers to clicks.
 * Zones are built from a layout string and read back as one, with a dot for an empty slot, so gaps
 * and order can be compared at a glance. The zone tests mostly work on hidden zones, which lets
 * them check the arrangement without waiting for movement. The tile tests use tiles that lie in no
 * zone.
 */
#include "engine/draw/Label.h"
#include "items/Enhancement.h"
#include "presentation/DraggableVisual.h"
#include "support/GameTest.h"

namespace odds {
namespace {

class TileZoneTest : public GameTest {
 protected:
  void SetUp() override { StartRun(); }

  // A hidden zone that has never started, with a tile for each letter and an empty slot for each dot.
  static TileZone& ZoneOf(std::string_view layout) {
    TileZone& zone = Scene::Create("Zone").Add<TileZone>();
    zone.SetActive(false);
    zone.slotsToSpawn = static_cast<int>(layout.size());
    // A tile goes to the first free slot, so a gap cannot be left directly. Blanks hold those
    // places and are removed afterwards until none is found. A layout can therefore not contain a
    // blank of its own.
    for (char letter : layout) zone.AddDraggable(NewTile(letter == '.' ? ' ' : letter));
    while (Tile* gap = zone.MostValuableTile(' ')) zone.RemoveDraggable(gap);
    return zone;
  }

  static std::string LayoutOf(const TileZone& zone) {
    std::string layout;
    // Reads the slots and not the list of tiles, since only the slots show where the gaps are.
    for (const Object* slot : zone.slots)
      layout += slot->ChildCount() ? slot->Child(0).Get<Tile>()->Data.Letter : '.';
    return layout;
  }

  static Tile& NewTile(char letter) { return Match().CreateTile(TileData::Of(letter)); }
};

TEST_F(TileZoneTest, AnAddedTileTakesTheFirstGapAndAFullZoneGrowsARow) {
  TileZone& zone = ZoneOf("ab.d");
  zone.AddDraggable(NewTile('c'));
  zone.AddDraggable(NewTile('e'));
  EXPECT_EQ(LayoutOf(zone), "abcde");
  // Slots are 4.25 apart: the fourth lies at 3 * 4.25 = 12.75, and the fifth opens a new row below
  // the first.
  EXPECT_EQ(zone.slots[3]->LocalPosition(), Vec2(12.75f, 0));
  EXPECT_EQ(zone.slots[4]->LocalPosition(), Vec2(0, -4.25f));

  EXPECT_FALSE(zone.draggables[0]->visual->IsRunning());
  // The visual starts with the zone. Starting must not spawn the slots again, so the count stays
  // at 5.
  zone.SetActive(true);
  game->Step();
  EXPECT_TRUE(zone.draggables[0]->visual->IsRunning());
  EXPECT_EQ(zone.slots.size(), 5u);
}

TEST_F(TileZoneTest, ADraggedTileClosesUpOrShuntsItsNeighbours) {
  struct Case {
    const char* Before;
    int Over;
    const char* After;
  };
  // Past the last tile, the new one closes up behind it. Over a tile, the others shift right as
  // far as the first gap. In the last case there is no gap to the right, so C wraps round to the
  // front and pushes A into the gap.
  for (const Case& c : {Case{"ab....", 5, "abx..."},
                        {"......", 3, "x....."},
                        {"abcd..", 1, "axbcd."},
                        {"ab.c.d", 0, "xabc.d"},
                        {"a.bc", 2, "caxb"}}) {
    TileZone& zone = ZoneOf(c.Before);
    Tile& tile = NewTile('x');
    tile.SetPosition(zone.slots[c.Over]->Position());
    zone.AddDraggable(tile, /*zoneTransfer=*/true);
    EXPECT_EQ(LayoutOf(zone), c.After);
    // The tile stays where it was dropped even when its slot lies elsewhere.
    EXPECT_EQ(tile.Position(), zone.slots[c.Over]->Position());
  }
}

TEST_F(TileZoneTest, PackingKeepsOrMixesTheOrderAndReportsIt) {
  TileZone& zone = ZoneOf(".a.bcd.efgh");
  int changes = 0;
  // The handler is added after the zone was filled, so the changes made by ZoneOf are not counted.
  zone.TilesChangedEvent.Add(&zone, [&] { ++changes; });
  zone.DefragOnChange = true;
  zone.RemoveDraggable(zone.MostValuableTile('c'));
  EXPECT_EQ(LayoutOf(zone), "abdefgh....");
  // The removal and the packing that follows it are reported separately.
  EXPECT_EQ(changes, 2);

  zone.Shuffle();
  // A shuffle has to give a new order, so landing on the old one by chance would fail here.
  EXPECT_NE(LettersOf(zone), "abdefgh");
  EXPECT_TRUE(std::ranges::is_permutation(LayoutOf(zone).substr(0, 7), std::string("abdefgh")));
  EXPECT_EQ(changes, 3);
}

TEST_F(TileZoneTest, TheMostValuableTileIsTheEarliestOfTheBest) {
  TileZone& zone = ZoneOf("eqee");
  EXPECT_EQ(zone.MostValuableTile('e')->ParentIndex(), 0);
  // All three are equal at first and the earliest wins. Raising the last two to 3 moves the choice
  // to index 2.
  zone.Letters()[2]->Points = zone.Letters()[3]->Points = 3;
  EXPECT_EQ(zone.MostValuableTile('e')->ParentIndex(), 2);
  EXPECT_EQ(zone.MostValuableTile('z'), nullptr);
}

TEST_F(TileZoneTest, ABlankPreviewsALetterWithoutBecomingIt) {
  Tile& blank = NewTile(' ');
  blank.PreviewLetter('e');
  // The letter is shown faintly and with 0 points, because the data underneath is still that of a
  // blank.
  EXPECT_EQ(blank.letterText->Text + blank.pointsText->Text, "E0");
  EXPECT_FLOAT_EQ(blank.letterText->Tint.A, 0.6f);
  EXPECT_TRUE(blank.IsBaseBlank());
  blank.ResetBlankIfNeeded();
  EXPECT_EQ(blank.letterText->Text + blank.pointsText->Text, "");

  blank.ApplyDebuff();
  blank.Enhance(EnhancementType::Blackboard);
  EXPECT_EQ(blank.DisabledEffect->IsActiveSelf(), blank.Data.isDebuffed);
  blank.PreviewLetter('e');
  // On a Blackboard tile the previewed letter is drawn solid instead of at 0.6.
  EXPECT_EQ(blank.letterText->Tint, kWhite);
  EXPECT_THAT(blank.SpriteRenderer->Sprite->Name, testing::HasSubstr("Blackboard"));
}

TEST_F(TileZoneTest, ATileThatLosesItsEnhancementLooksPlainAgain) {
  const Tile& plain = NewTile('a');
  Tile& tile = NewTile('q');
  tile.Enhance(EnhancementType::Velvet);
  tile.Set(plain.Data.Clone());
  EXPECT_EQ(tile.SpriteRenderer->Sprite, plain.SpriteRenderer->Sprite);
}

TEST_F(TileZoneTest, OnADesktopAClickBuysOrTakesAnOfferAndNothingElse) {
  const auto click = [this](Tile& tile) {
    // The high priority lets the tile win the click over whatever else lies at the centre. If it
    // was not taken it is moved aside, so that it cannot catch the next click.
    tile.BoxCollider->Priority = 1000;
    tile.SetPosition({});
    game->Click(tile);
    if (!tile.CurrentZone) tile.SetPosition({50, 0});
    return Match().bag->Contains(tile);
  };
  Tile& loose = NewTile('a');
  Tile& priced = NewTile('b');
  Tile& free = NewTile('c');
  priced.MarkBuyable();
  free.MarkTakable();
  priced.Enabled = free.Enabled = false;

  // With 1 the priced tile cannot be bought, while the free one is taken at no cost. With 5 the
  // purchase goes through for 2 and the tile stops being an offer.
  Game().Money = 1;
  EXPECT_FALSE(click(priced));
  EXPECT_TRUE(click(free));
  EXPECT_EQ(Game().Money, 1);
  Game().Money = 5;
  EXPECT_FALSE(click(loose));
  EXPECT_TRUE(click(priced));
  EXPECT_EQ(Game().Money, 3);
  EXPECT_FALSE(priced.IsOffer());
}

}  // namespace
}  // namespace odds
