// Hand-worked scores through the real scorer. With no knick-knack, points x mult are:
//   cat 20 x 2   tea, lol 18 x 2   fed 22 x 2   cry 23 x 2   cage 27 x 3   from 29 x 3
//   craft 30 x 3   queue 34 x 3   happy 35 x 3   crafted 38 x 4
#include <set>

#include "items/Enhancement.h"
#include "scenes/ItemTables.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using enum EditionType;

// The constructor is not explicit and the edition has a default, so a row can write a bare name
// for a plain item. An edition works apart from its item: Steak gives from nothing, yet an Antique
// Steak scores 29 x (3 + 10).
struct Held {
  Held(const char* name, EditionType edition = None) : Name(name), Edition(edition) {}

  std::string Name;
  EditionType Edition;
};

// One word played and the score expected for it alone, not a running total. The products are
// worked out in integers, so Pool Rack's half is written last: 20 * 2 * 3 / 2 is 60, where 3 / 2
// taken first would be 1 and give 40.
struct Turn {
  std::string Word;  // a space is a blank
  uint64_t Score;
  // Letters dealt along with the word but not spelled. With Sphinx, cat scores 20 x 2 x 3 = 120
  // when nothing is left over and 40 when z is.
  std::string LeftInTray;
};

// The turns of a row share one match, so what an item has gained carries over: Umbrella takes cat
// from 20 x 3 on the first turn to 20 x 4 on the third.
struct ScoreCase {
  std::string Name;
  std::vector<Held> Shelf;
  std::vector<Turn> Turns;
  std::function<void()> Prepare = [] {};
};

// googletest finds this by argument type when it prints a case. PrintToStringParamName goes
// through it too, so a row's name ends up in the test's name and must be unique and free of spaces
// and punctuation.
void PrintTo(const ScoreCase& scoreCase, std::ostream* out) { *out << scoreCase.Name; }

// Returns the work instead of doing it, because the table is built before the match is started.
// The capture is by value, as the arguments are gone when it runs. It takes tiles from the front
// of the bag, so count must not exceed the bag's size.
auto EnhanceInBag(EnhancementType type, int count) {
  return [=] {
    for (int i = 0; i < count; ++i) Table::Match().bag->draggables[i]->Enhance(type);
  };
}

auto LoseFromBag(int count) {
  return [=] {
    for (int i = 0; i < count; ++i) {
      Tile* tile = Table::Match().bag->FindRandomTile();
      // Taken out of the bag first and destroyed after, so the bag is not left pointing at a dead
      // tile.
      Table::Match().bag->RemoveDraggable(tile);
      tile->Owner().Destroy();
    }
  };
}

// Applies the amounts one at a time, since the separate spends can matter as well as the balance.
// The Credit Card row trades -5, 9 and -1: 3 up in all, but 6 spent, which fits its 12 points at 2
// for each.
auto Trade(std::vector<int> amounts) {
  return [=] {
    for (int amount : amounts) Table::Game().ModMoney(amount);
  };
}

// clang-format off
const ScoreCase kCases[] = {
    {"BassLines",     {"Bass Lines"},     {{"cage", 27 * (3 + 8)}, {"lol", 18 * 2}}},
    {"BassSpaces",    {"Bass Spaces"},    {{"cage", 27 * (3 + 16)}, {"egg", 20 * (2 + 12)}}},
    {"TrebleLines",   {"Treble Lines"},   {{"fed", 22 * (2 + 12)}, {"cat", 20 * 2}}},
    {"TrebleSpaces",  {"Treble Spaces"},  {{"cage", 27 * (3 + 12)}, {"fed", 22 * (2 + 8)}}},
    {"Crayon",        {"Crayon"},         {{"cage", 27 * (3 + 4)}, {"cat", 20 * 2}}},
    {"Ravlin",        {"Ravlin"},         {{"craft", 30 * (3 + 10)}, {"cage", 27 * 3}}},
    {"Lantern",       {"Lantern"},        {{"queue", 34 * (3 + 6)}, {"cry", 23 * 2}}},
    {"Radio",         {"Radio"},          {{"tea", 18 * (2 + 5)}, {"cat", 20 * 2}}},
    {"Palette",       {"Palette"},        {{"happy", 35 * (3 + 10)}, {"cat", 20 * 2}}},
    {"Steak",         {"Steak"},          {{"cat", 20 * (2 + 7)}, {"from", 29 * 3}}},
    {"Mask",          {"Mask"},           {{"lol", 18 * (2 + 25)}, {"cat", 20 * 2}}},
    {"Easel",         {"Easel"},          {{"tea", (18 + 2) * 2}}},
    {"Sphinx",        {"Sphinx"},         {{"cat", 20 * 2 * 3}, {"cat", 20 * 2, "z"}}},
    {"BlankKeyboard", {"Blank Keyboard"}, {{"  ", 15 * 2 * 3}, {"c t", 19 * 2}}},
    {"UnusedFilm",    {"Unused Film"},    {{"c  ", 18 * (2 + 10)}, {"cat", 20 * 2}}},
    {"Axe",           {"Axe"},            {{"cat", 20 * (2 + 10)}}, EnhanceInBag(EnhancementType::Wooden, 2)},
    {"Pickaxe",       {"Pickaxe", "Axe"}, {{"cat", 20 * (2 + 15)}}, EnhanceInBag(EnhancementType::Marble, 3)},
    {"ChipWith21",    {"Chip"},           {{"cat", 20 * 2}}},
    {"ChipWith17",    {"Chip"},           {{"cat", 20 * (2 + 8)}}, LoseFromBag(4)},
    {"PurseWith12",   {"Purse"},          {{"cat", 20 * (2 + 12)}}, Trade({10})},
    {"PurseInDebt",   {"Purse"},          {{"cat", 20 * 2}}, Trade({-10})},
    {"PoolRack",      {"Pool Rack"},      {{"cat", 20 * 2 * 3 / 2}}, [] { Table::Game().BallUseCount = 2; }},
    {"PianoAlone",    {"Piano"},          {{"cat", 20 * 2}}},
    {"PianoLast",     {"Bass Lines", "Bass Spaces", "Piano"}, {{"cat", 20 * (2 + 4 + 8) * 3}}},
    {"PianoFirst",    {"Piano", "Bass Lines", "Bass Spaces"}, {{"cat", 20 * (2 * 3 + 4 + 8)}}},

    {"Anchor",        {"Anchor"},      {{"tea", 18 * 2}, {"cat", 20 * 3}, {"cat", 20 * 4}, {"tea", 18 * 4}}},
    {"Bat",           {"Bat"},         {{"cage", 27 * 3}, {"cat", 20 * 3}, {"cat", 20 * 4}, {"cage", 27 * 5}}},
    {"Boomerang",     {"Boomerang"},   {{"cat", 20 * 2}, {"cat", 20 * 5}, {"tea", 18 * 5}, {"tea", 18 * 8}}},
    {"Moustache",     {"Moustache"},   {{"tea", 18 * 4}, {"cat", 20 * 4}, {"tea", 18 * 6}}},
    {"Umbrella",      {"Umbrella"},    {{"cat", 20 * 3}, {"from", 29 * 4}, {"cat", 20 * 4}}},
    {"CreditCard",    {"Credit Card"}, {{"cat", (20 + 12) * 2}}, Trade({-5, 9, -1})},
    {"Crwth",         {"Crwth"},       {{"cry", (23 + 10) * 2}, {"cat", (20 + 10) * 2}}},
    {"Houseplant",    {"Houseplant"},  {{"queue", (34 + 20) * 3}, {"cat", (20 + 25) * 2}}},
    {"PawsSpareEachOther", {"Monkey Paw", "Monkey Paw"}, {{"cat", 20 * 2}}},
    {"PawStopsAtThree",    {"Bankrupt", "Bankrupt", "Monkey Paw", "Bankrupt", "Bankrupt"},
                           {{"cat", 40 * 2}, {"cat", 40 * 3}, {"cat", 40 * 4}, {"cat", 40 * 4}}},
    {"PawsVictimHasActed", {"Steak", "Monkey Paw"}, {{"cat", 20 * (2 + 7) * 2}}},
    {"PawsVictimNeverActs", {"Monkey Paw", {"Steak", Antique}}, {{"cat", 20 * 2 * 2}}},

    {"Promise",       {"Promise"}, {{"from", 29 * (3 + 50)}, {"cat", 20 * 2}, {"from", 29 * 3}}},
    {"NobodyMissesATurnWhenAPromiseBreaks", {"Promise", "Steak", "Bat"}, {{"cat", 20 * (2 + 7 + 1)}}},
    {"NobodyMissesATurnWhenADollTurns", {"Bat", "Faceless Doll", "Steak"}, {{"cat", 20 * (2 + 1 + 7)}}},
    {"Curses",        {"Cursed Doll", "Broken Promise"}, {{"cat", 20 * 2}}},
    {"Watermelon",    {"Watermelon", "Steak", "Palette", "Promise"}, {{"happy", 35 * (3 + 7)}}},
    {"Funnel",        {"Funnel", "Easel", "Lantern", "Anchor"}, {{"cat", (20 + 5) * (2 + 5 + 9)}}},
    {"Salt",          {"Crayon", "Salt"}, {{"cat", 26 * (3 + 4)}, {"happy", 35 * 3}, {"capital", 36 * 4}}},
    {"Voucher",       {"Voucher", "Purse"}, {{"q", 20 * (2 + 7)}}},
    {"NoScoreOfTheirOwn", {"Magic Wand", "Gumball Machine"}, {{"crafted", 38 * 4}}},
    {"CrystalBallSkipsBlanks", {"Crystal Ball"}, {{"   ", 15 * 2}}},

    {"JokerFirst",      {"Joker", "Steak"},          {{"cat", 20 * (2 + 7)}}},
    {"JokersInARow",    {"Steak", "Joker", "Joker"}, {{"cat", 20 * (2 + 21)}}},
    {"JokerGrowsTwice", {"Umbrella", "Joker"},       {{"cat", 20 * (2 + 1 + 2)}, {"cat", 20 * (2 + 3 + 4)}}},
    {"JokerOnEasel",    {"Easel", "Joker"},          {{"tea", (18 + 6) * 2}}},
    {"JokerOnPaw",      {"Monkey Paw", "Joker"},     {{"cat", 20 * 2 * 2}}},
    {"JokerCopiesNoEdition", {{"Steak", Antique}, "Joker"}, {{"cat", 20 * (2 + 7 + 10 + 7)}}},

    {"Radioactive",     {{"Steak", Radioactive}},    {{"cat", (20 + 40) * (2 + 7)}}},
    {"OnAPassiveItem",  {{"Easel", Radioactive}},    {{"tea", (18 + 2 + 40) * 2}}},
    {"Antique",         {{"Steak", Antique}},        {{"from", 29 * (3 + 10)}}},
    {"DigitalFirst",    {{"Steak", Digital}, "Bat"}, {{"cat", 290}}},  // 20 x (9 x 1.5 + 1)
    {"DigitalLast",     {"Bat", {"Steak", Digital}}, {{"cat", 300}}},  // 20 x 10 x 1.5
    {"Shiny",           {{"Steak", Shiny}},          {{"cat", 20 * (2 + 7)}}},
};
// clang-format on

class KnickKnackScore : public GameTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(KnickKnackScore, IsAsWorkedByHand) {
  StartMatch();
  // Granted from left to right, and the order counts. Bass Lines and Bass Spaces before Piano give
  // a mult of (2 + 4 + 8) x 3 = 42, while Piano first gives 2 x 3 + 4 + 8 = 18.
  for (const Held& held : GetParam().Shelf) Grant(held.Name).ApplyEdition(held.Edition);
  // Runs after the shelf is filled, so the Credit Card is already held when its trades are made.
  GetParam().Prepare();
  for (const Turn& turn : GetParam().Turns) {
    std::string hand = turn.Word + turn.LeftInTray;
    // A blank is not a letter in the hand, so c t is dealt as ct, while Spell still gets the
    // space.
    std::erase(hand, ' ');
    SetHand(hand);
    Spell(turn.Word);
    EXPECT_EQ(Submit(), turn.Score) << "for '" << turn.Word << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(With, KnickKnackScore, testing::ValuesIn(kCases), testing::PrintToStringParamName());

// The names are compared as exact text, so a knick-knack in the table that no row above holds
// fails here. The check goes one way: a name in a row that the table lacks is not reported.
TEST(KnickKnackScoreTable, HasARowForEveryKnickKnack) {
  std::set<std::string> covered;
  for (const ScoreCase& scoreCase : kCases) {
    for (const Held& held : scoreCase.Shelf) covered.insert(held.Name);
  }
  for (const ItemTemplate& row : KnickKnackTable()) EXPECT_THAT(covered, testing::Contains(row.Name));
}

}  // namespace
}  // namespace odds
