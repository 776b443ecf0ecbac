/*
 * Each contract applies its effect in one step when signed, by changing the counters and flags of
 * the game, match and shop managers. Additions saturate, so a very large count stops at its limit
 * instead of wrapping round.
 */
#include "run/events/Contracts/Contracts.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/platform/Log.h"
#include "items/EnhancementDB.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/Tile.h"
#include "run/shop/ShopManager.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

// MaxBlanks is the run's figure and CurrentBlanks the match's, so both must grow for the change to
// count at once.
void AddBlanks(int count) {
  GameManager& game = GameManager::Instance();
  MatchManager& match = MatchManager::Instance();
  game.MaxBlanks = SaturatingAdd(game.MaxBlanks, count);
  match.CurrentBlanks = SaturatingAdd(match.CurrentBlanks, count);
}

}  // namespace

void BankLoan::OnContractSigned() {
  GameManager& game = GameManager::Instance();
  MatchManager::Instance().IsBankContractSigned = true;
  // The change is the negated balance: 37 gives -37, and a debt of -5 gives +5, so either way the
  // balance comes to 0.
  game.ModMoney(SaturatingMultiply(game.Money, -1));
}

void BlankWordContract::OnContractSigned() {
  GameManager& game = GameManager::Instance();
  AddBlanks(4);
  // At least one word is left: 5 becomes 3, but 2 becomes 1.
  game.maxWords = std::max(game.maxWords - 2, 1);
  MatchManager::Instance().UpdateUI();
}

void PlusBlankContract::OnContractSigned() {
  AddBlanks(1);
  MatchManager::Instance().UpdateUI();
}

void PoolBallContract::OnContractSigned() { GameManager::Instance().GuaranteeMostPlayedPoolBall = true; }

void RerollContract::OnContractSigned() {
  GameManager::Instance().ModMoney(-ContractCost);
  ShopManager& shop = ShopManager::Instance();
  shop.NumFreeRerolls = SaturatingAdd(shop.NumFreeRerolls, 1);
}

void TileEnhancementContract::OnContractSigned() {
  MatchManager& match = MatchManager::Instance();
  Log::Info("[TileEnhancementContract] Starting with {} blanks", match.CurrentBlanks);
  GameManager::Instance().MaxBlanks = 0;
  match.CurrentBlanks = 0;

  const std::vector<Tile*> tiles = match.AllTiles();
  Log::Info("[TileEnhancementContract] Enhancing {} tiles", tiles.size());
  for (Tile* tile : tiles) {
    // Base blanks are passed over. Every other tile gets its own random pick, so types can repeat.
    if (tile->IsBaseBlank()) continue;
    const EnhancementType type = PickRandom(EnhancementDB::ALL_ENHANCEMENTS);
    EnhancementDB::InitEnhancement(tile->Data, type);
    tile->Set(tile->Data);
    tile->ShowTooltip = true;
    Log::Info("[TileEnhancementContract] Enhanced tile {} with {}", tile->Data.Letter, NameOf(type));
  }
  match.UpdateUI();
}

}  // namespace odds
