/*
 * Lists the knick-knacks as one constant table, in which a row pairs a name with the behaviour of
 * its class, a price, a weight and a rarity. The table is built on the first call and shared by
 * the later ones, so callers read the same rows and cannot change them through the span. Rows
 * stand in blocks by rarity, and price follows rarity: 4 for Common, 6 for Rare, 9 for Legendary
 * and 2 for Cursed. A row that changes rarity should therefore move to the other block and take
 * its price and weight.
 */
#include "items/Items/Bankrupt.h"
#include "items/Items/GrowingKnickKnacks.h"
#include "items/Items/Joker.h"
#include "items/Items/Promises.h"
#include "items/Items/RuleKnickKnacks.h"
#include "items/Items/TableKnickKnacks.h"
#include "items/Items/Voucher.h"
#include "items/Items/WordKnickKnacks.h"
#include "scenes/ItemTables.h"

namespace odds {

// The rows are static because the span owns nothing: it must still point at living rows after the
// return. Being local, they are filled when the function first runs, so the Behaviour calls wait
// until then. The span takes its length from the array, so a new row needs no count changed, only
// a class declared by a header above. The compiler does not check that name and class agree, as
// "Unused Film" and UnusedFilm do. Cursed rows weigh 0 and add nothing to a sum of weights, which
// comes to 38 here: 17 Common, 14 Rare and 7 Legendary.
std::span<const ItemTemplate> KnickKnackTable() {
  using enum RarityLevel;
  // clang-format off
  static const ItemTemplate kRows[] = {
      // name             class                        price  weight  rarity
      {"Crayon",          Behaviour<Crayon>(),         4,     1,      Common},
      {"Ravlin",          Behaviour<Ravlin>(),         4,     1,      Common},
      {"Lantern",         Behaviour<Lantern>(),        4,     1,      Common},
      {"Radio",           Behaviour<Radio>(),          4,     1,      Common},
      {"Palette",         Behaviour<Palette>(),        4,     1,      Common},
      {"Steak",           Behaviour<Steak>(),          4,     1,      Common},
      {"Mask",            Behaviour<Mask>(),           4,     1,      Common},
      {"Bat",             Behaviour<Bat>(),            4,     1,      Common},
      {"Anchor",          Behaviour<Anchor>(),         4,     1,      Common},
      {"Moustache",       Behaviour<Moustache>(),      4,     1,      Common},
      {"Umbrella",        Behaviour<Umbrella>(),       4,     1,      Common},
      {"Crwth",           Behaviour<Crwth>(),          4,     1,      Common},
      {"Easel",           Behaviour<Easel>(),          4,     1,      Common},
      {"Unused Film",     Behaviour<UnusedFilm>(),     4,     1,      Common},
      {"Watermelon",      Behaviour<Watermelon>(),     4,     1,      Common},
      {"Bass Spaces",     Behaviour<BassSpaces>(),     4,     1,      Common},
      {"Treble Spaces",   Behaviour<TrebleSpaces>(),   4,     1,      Common},

      {"Bass Lines",      Behaviour<BassLines>(),      6,     1,      Rare},
      {"Treble Lines",    Behaviour<TrebleLines>(),    6,     1,      Rare},
      {"Axe",             Behaviour<Axe>(),            6,     1,      Rare},
      {"Pickaxe",         Behaviour<Pickaxe>(),        6,     1,      Rare},
      {"Chip",            Behaviour<Chip>(),           6,     1,      Rare},
      {"Purse",           Behaviour<Purse>(),          6,     1,      Rare},
      {"Boomerang",       Behaviour<Boomerang>(),      6,     1,      Rare},
      {"Credit Card",     Behaviour<CreditCard>(),     6,     1,      Rare},
      {"Houseplant",      Behaviour<Houseplant>(),     6,     1,      Rare},
      {"Salt",            Behaviour<Salt>(),           6,     1,      Rare},
      {"Voucher",         Behaviour<Voucher>(),        6,     1,      Rare},
      {"Funnel",          Behaviour<Funnel>(),         6,     1,      Rare},
      {"Gumball Machine", Behaviour<GumballMachine>(), 6,     1,      Rare},
      {"Blank Keyboard",  Behaviour<BlankKeyboard>(),  6,     1,      Rare},

      {"Sphinx",          Behaviour<Sphinx>(),         9,     1,      Legendary},
      {"Pool Rack",       Behaviour<PoolRack>(),       9,     1,      Legendary},
      {"Piano",           Behaviour<Piano>(),          9,     1,      Legendary},
      {"Monkey Paw",      Behaviour<MonkeyPaw>(),      9,     1,      Legendary},
      {"Joker",           Behaviour<Joker>(),          9,     1,      Legendary},
      {"Crystal Ball",    Behaviour<CrystalBall>(),    9,     1,      Legendary},
      {"Magic Wand",      Behaviour<MagicWand>(),      9,     1,      Legendary},

      {"Faceless Doll",   Behaviour<FacelessDoll>(),   2,     0,      Cursed},
      {"Cursed Doll",     Behaviour<CursedDoll>(),     2,     0,      Cursed},
      {"Promise",         Behaviour<Promise>(),        2,     0,      Cursed},
      {"Broken Promise",  Behaviour<BrokenPromise>(),  2,     0,      Cursed},
      {"Bankrupt",        Behaviour<Bankrupt>(),       2,     0,      Cursed},
  };
  // clang-format on
  return kRows;
}

}  // namespace odds
