#include "autoplay/Auditor.h"
#include "items/Enhancement.h"
#include "run/shop/ShopBoard.h"
#include "run/shop/ShopManager.h"
#include "run/shop/ShopSlot.h"
#include "support/GameTest.h"

namespace odds {
namespace {

class AuditorTest : public GameTest {
 protected:
  static ShopManager& Shop() { return ShopManager::Instance(); }

  // A Blackboard tile is a blank, but not a plain one.
  static Tile& BlackboardTile() {
    Tile& tile = Shop().RollTile();
    tile.Enhance(EnhancementType::Blackboard);
    return tile;
  }
};

// Chaos can collect the earnings, buy a tile and leave the shop between two of the audit's looks.
TEST_F(AuditorTest, KnowsTheTilesOfAShopThatOpenedAndClosedBetweenTwoLooks) {
  StartMatch();
  Auditor auditor;
  auditor.Check();
  WinMatch();
  Collect();
  ShopSlot& cell = *Shop().ShopItemBoard->Slots[0];
  Tile& offer = BlackboardTile();
  cell.RegisterItem(ShopSlot::SlotType::Letter, offer.Owner(), offer.Price);
  game->Wait(0.3f);
  const int tiles = Match().BagSize();
  game->Click(offer);
  ASSERT_EQ(Match().BagSize(), tiles + 1);
  LeaveShop();
  EXPECT_NO_THROW(auditor.Check());

  // Once it has looked, a tile from nowhere is caught again.
  BlackboardTile().Buy(/*charge=*/false);
  EXPECT_THROW(auditor.Check(), Violation);
}

}  // namespace
}  // namespace odds
