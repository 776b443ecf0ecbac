// The rolls of items, rarities and editions.
#include <map>
#include <set>

#include "items/EditionDB.h"
#include "items/ItemDB.h"
#include "items/Items/Sponge.h"
#include "support/GameTest.h"

namespace odds {
namespace {

// Starts a run for each test, since the rolls depend on what is held and on the counts of the
// game. The tests change the tables in place through the database singletons.
class ItemRolls : public GameTest {
 protected:
  void SetUp() override { StartRun(); }

  static ItemDB& Database() { return ItemDB::Instance(); }
  // The multiset keeps repeats, so an item rolled twice shows up. It also sorts, which is why the
  // expected names are written in alphabetical order.
  static std::multiset<std::string> Names(const ItemTemplates& rolled) {
    std::multiset<std::string> names;
    for (const ItemTemplate* row : rolled) names.insert(row->Name);
    return names;
  }
  // Empties the table before it looks the names up, so the lookup by name must not depend on what
  // the table holds.
  static void OfferOnly(std::initializer_list<std::pair<const char*, float>> weights) {
    Database().KnickKnacksTable.clear();
    for (const auto& [name, weight] : weights)
      Database().KnickKnacksTable.push_back({Database().RollPersistentByName(name), weight});
  }
};

using testing::ElementsAre;

TEST_F(ItemRolls, RaritiesAndEditionsComeUpAsOftenAsTheirWeightsSay) {
  // The weights count relative to their sum. Antique has 4 of 10, so about 8,000 of 20,000 rolls,
  // and a weight of 0 does not come up at all.
  EditionDB::Instance().Editions = {{EditionType::None, 6}, {EditionType::Shiny, 0}, {EditionType::Antique, 4}};
  std::map<RarityLevel, int> rarities;
  std::map<EditionType, int> editions;
  for (int i = 0; i < 20'000; ++i) {
    ++rarities[RarityDistribution{70, 25, 5}.Roll()];
    ++editions[EditionDB::Instance().RollEdition()];
  }
  EXPECT_NEAR(rarities[RarityLevel::Legendary], 1'000, 200);
  EXPECT_NEAR(rarities[RarityLevel::Rare], 4'000, 300);
  EXPECT_NEAR(editions[EditionType::Antique], 8'000, 300);
  EXPECT_EQ(editions[EditionType::Shiny], 0);

  EditionDB::Instance().Editions.clear();
  // With nothing to choose from, the roll still gives a valid edition.
  EXPECT_EQ(EditionDB::Instance().RollEdition(), EditionType::None);
}

TEST_F(ItemRolls, EveryKnickKnackOfARarityComesUpBeforeAnyRepeatsAndHeldOnesNever) {
  ItemTemplates rolled = Database().RollPersistents(Database().LegendaryOnlyDropTable, 1);
  // Holds something other than the item just rolled, or the seven names expected below would
  // contain a repeat.
  const char* held = rolled[0]->Name == "Joker" ? "Piano" : "Joker";
  Grant(held);
  // One roll before, five here and the held item make up the seven Legendary names. The calls are
  // separate, so the database has to remember between them what it has already given.
  for (int i = 0; i < 5; ++i)
    rolled.push_back(Database().RollPersistents(Database().LegendaryOnlyDropTable, 1).at(0));
  auto names = Names(rolled);
  names.insert(held);
  EXPECT_THAT(names,
              ElementsAre("Crystal Ball", "Joker", "Magic Wand", "Monkey Paw", "Piano", "Pool Rack", "Sphinx"));
}

TEST_F(ItemRolls, TheSpongeIsAPropThatNoRollOrShelfKnows) {
  // Checked when the test is compiled: a Sponge can sit in a scene but can't be handled as an
  // item.
  static_assert(std::is_base_of_v<Component, Sponge> && !std::is_base_of_v<Item, Sponge>);
  for (const ItemTemplates* rows :
       {&Database().PersistentPrefabs, &Database().ConsumablePrefabs, &Database().PoolBallsPrefabs}) {
    for (const ItemTemplate* row : *rows) EXPECT_NE(row->Name, "Sponge");
  }
}

TEST_F(ItemRolls, ARollStepsDownInRarityAndThenReturnsWhatItHas) {
  OfferOnly({{"Joker", 1}, {"Sphinx", 0.2f}, {"Axe", 0}, {"Bat", 1}, {"Promise", 1}});
  Grant("Joker");
  // Six are asked for and two come back. Joker is held and Axe has weight 0, so neither can come.
  // Sphinx is the Legendary that remains, Bat comes from a lower rarity, and the list stays short
  // instead of repeating.
  EXPECT_THAT(Names(Database().RollPersistents(Database().LegendaryOnlyDropTable, 6)),
              ElementsAre("Bat", "Sphinx"));

  ItemDB::Names everything;
  for (const ItemTemplate* row : Database().ConsumablePrefabs) everything.push_back(row->Name);
  EXPECT_THAT(Database().RollConsumables(3, everything), testing::IsEmpty());
  // Balls do not repeat within one roll, so asking for 20 yields eight.
  EXPECT_EQ(Database().RollPoolBalls(20).size(), 8u);
}

TEST_F(ItemRolls, StickersAndPacksAreKeptApart) {
  // Field looks through the pointers that the rolls return, so one matcher serves for a whole list
  // of templates.
  const auto ofKind = [](ItemKind kind) { return testing::Each(testing::Field(&ItemTemplate::Kind, kind)); };
  EXPECT_THAT(Database().RollConsumables(200, ItemDB::PackExcludes),
              testing::AllOf(testing::SizeIs(200), ofKind(ItemKind::Sticker)));
  EXPECT_THAT(Database().RollPacks(20), testing::AllOf(testing::SizeIs(20), ofKind(ItemKind::Pack)));
}

TEST_F(ItemRolls, TheGuaranteedBallComesFirstAndOnlyOnce) {
  Game().GuaranteeMostPlayedPoolBall = true;
  // Nothing has been played yet, and the guarantee then falls to the 1-Ball. Further down, lengths
  // 6 and 2 tie at four plays and the 6-Ball is expected.
  EXPECT_EQ(Database().RollPoolBalls(1).at(0)->Name, "1-Ball");
  Game().WordLengthPlayCount = {{3, 1}, {6, 4}, {2, 4}};
  const ItemTemplates balls = Database().RollPoolBalls(8);
  EXPECT_EQ(balls.at(0)->Name, "6-Ball");
  // The set compares the template pointers, so eight entries mean that the guaranteed ball was not
  // rolled a second time.
  EXPECT_EQ(std::set(balls.begin(), balls.end()).size(), 8u);
}

TEST_F(ItemRolls, TheDebugSwitchesActOnce) {
  ItemDB& items = Database();
  items.DebugPersistentName = "Bat";
  items.DebugEditionType = EditionType::Shiny;
  items.DebugConsumableName = "Coin";
  items.DebugGrantPersistent = items.DebugGrantConsumable = true;
  items.DebugBaseEnemyPersistents = items.DebugEliteEnemyPersistents = items.DebugBossPersistents = true;
  // Several frames pass in this time. A switch that stayed on would act again and show as extra
  // items, blanks or log lines.
  game->Wait(0.1f);
  EXPECT_THAT(HeldItems(), ElementsAre("Bat", "Coin"));
  EXPECT_EQ(Game().MaxBlanks, 3 + 1);
  EXPECT_EQ(log.Count("Rolled rarity"), 9);
}

TEST_F(ItemRolls, RebuiltTablesKeepTheWeightsThatTheyHad) {
  OfferOnly({{"Joker", 5}});
  Database().InstantiateTables();
  // The rebuild brings back the knick-knacks that OfferOnly dropped, at weight 1, while Joker
  // keeps its 5.
  ASSERT_EQ(Database().KnickKnacksTable.size(), Database().PersistentPrefabs.size());
  for (const auto& [item, weight] : Database().KnickKnacksTable)
    EXPECT_EQ(weight, item->Name == "Joker" ? 5 : 1);
}

}  // namespace
}  // namespace odds
