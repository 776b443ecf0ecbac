/*
 * Reads the state of the game and turns it into one move. Move goes down a fixed list of
 * situations, and the first that fits acts and returns, so the order of the tests decides what
 * takes precedence. Matches go to ChooseWord for a spelling, while rewards, the shop and the order
 * of the knick-knacks go to the Shopper. Apart from the dice, only the dead-hand flag changes from
 * one call to the next; the rest is read again from the game's singletons.
 */
#include "autoplay/Player.h"

#include <algorithm>
#include <set>

#include "autoplay/Speller.h"
#include "items/TrayDB.h"
#include "match/ConsumableZone.h"
#include "match/DeadHandWatch.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/Tile.h"
#include "match/TileZone.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/Transitioner.h"
#include "run/LevelManager.h"
#include "run/SaveManager.h"
#include "run/Slot.h"
#include "run/events/PiggyBankEvent.h"
#include "run/events/StickerPrinter.h"
#include "run/shop/RewardSlot.h"
#include "run/shop/RewardStage.h"
#include "run/shop/ShopManager.h"

namespace odds {
namespace {

// Spent at the head of each move, so a turn that finds nothing to do still lets time pass, by
// which Playthrough notices a run that is stuck.
constexpr float kThinkingSeconds = 0.3f;

// These act on chosen tiles, so they go through UseTileSticker and wait for a turn with an empty
// field.
const std::set<std::string_view> kTileStickers = {"Bust",   "Log",  "Chalk", "Crown", "Jacket",
                                                  "Pillow", "Ring", "Screw", "Trash", "Mirror"};
// The buttons that count as a no. AnswerEvent treats all others as a yes.
const std::set<std::string_view> kDeclining = {"SkipButton", "RejectButton", "BluePillButton"};

bool IsMyTurnInMatch() { return MatchManager::Instance().CanMoveTiles(); }

}  // namespace

// The shopper keeps a reference to _dice, so both draw from one sequence: an extra draw in either
// shifts the later choices of the same seed.
Player::Player(Driver& game, uint64_t seed, std::string tray, DifficultyTier tier)
    : _game(game), _hands(game), _dice(seed), _shopper(game, _dice), _tray(std::move(tray)), _tier(tier) {}

void Player::Move() {
  _game.Wait(kThinkingSeconds);
  if (Scene::Name() == "MainMenu") return UseMenu();
  // ClosePage comes last because it may click, which it must not do once the run has ended or
  // while tiles are being worked on.
  if (GameManager::Instance().HasRunEnded() || MatchManager::Instance().DoingTileOperations || ClosePage())
    return;

  const ShopManager& shop = ShopManager::Instance();
  // Until the shop opens, the only thing to do in a shop round is to choose a reward. The plain
  // return keeps consumables from being used meanwhile.
  if (shop.IsShopRound() && !shop.IsOpenForBusiness()) {
    for (const RewardStage* stage : Scene::FindAll<RewardStage>()) {
      if (stage->IsChoosing()) return _shopper.ChooseReward(*stage);
    }
    return;
  }
  // Goes before PlayMatch, which would put letters on the field that tile stickers need empty.
  if (UseConsumable()) return;
  if (IsMyTurnInMatch()) return PlayMatch();
  if (shop.IsShopRound()) return _shopper.Shop();
  // TidyShelf drags one item per call, so a cell is chosen only on a move that finds the shelf in
  // order.
  if (LevelManager::Instance().IsBoardInView()) return _shopper.TidyShelf() ? void() : ChooseCell();
  if (_hands.Press(*MatchManager::Instance().CollectRewardsButton)) return _game.Wait(0.5f);
  if (auto* event = dynamic_cast<QuestionMarkLevel*>(Transitioner::Instance().RandomEventLevel.Get()))
    AnswerEvent(*event);
}

void Player::UseMenu() {
  if (_game.CanReach("PlayButton")) {
    _game.Click("PlayButton");
    return _game.Wait(0.5f);
  }
  // Without a save, each call steps one tray to the right until the wanted one is shown; then the
  // tier and the start are clicked in the same call.
  if (!SaveManager::HasExistingSave()) {
    const TrayDB& trays = TrayDB::Instance();
    if (trays.Trays.at(trays.CurrentTrayIndex())->Data().Name != _tray) return _game.Click("RightButton");
    _game.Click(std::string(NameOf(_tier)));
  }
  _game.Click("StartButton");
}

bool Player::ClosePage() {
  // An unreachable menu button also counts as a page in the way.
  if (!ScreenOverlay::AnyOpen() && _game.CanReach(GameManager::Instance().MenuButton)) return false;
  for (const Button* button : Scene::FindAll<Button>()) {
    const std::string& name = button->Owner().Name;
    const bool closes = name == "ResumeButton" || name.ends_with("BackButton") || name.starts_with("Close");
    if (closes && _hands.Press(*button)) return true;
  }
  // With an overlay open that offers no button to close it, the move still counts as spent, so
  // nothing beneath is clicked.
  return ScreenOverlay::AnyOpen();
}

bool Player::UseConsumable() {
  const ConsumableZone& shelf = ConsumableZone::Instance();
  for (Item* item : shelf.OrderedContents()) {
    if (kTileStickers.contains(item->Name)) {
      if (!IsMyTurnInMatch() || !MatchManager::Instance().field->IsEmpty()) continue;
      UseTileSticker(*item);
      return true;
    }
    if (!item->IsUsable() || (item->Name == "Brain" && !IsMyTurnInMatch())) continue;
    if (item->Name == "Coin" && GameManager::Instance().Money < 8) continue;
    _hands.Use(*item);
    return true;
  }
  // Reached only when nothing on the shelf could be used. The first item is then sold to free a
  // place.
  if (!shelf.IsFull() || !ShopManager::Instance().IsOpenForBusiness()) return false;
  _hands.Sell(*shelf.OrderedContents().front());
  return true;
}

// On the two commonest letters of the hand; Trash takes the two rarest.
void Player::UseTileSticker(Item& sticker) {
  // The clicks below let the game run on, so the sticker is looked at again through this Ref
  // before it is used.
  const Ref<Item> held = sticker;
  auto tiles = MatchManager::Instance().tray->OrderedContents();
  // The key is the place in the string, plus 8 for an enhanced tile. An enhanced e (8) thus comes
  // after a plain t (3) and o (7), and those two are taken.
  std::ranges::stable_sort(tiles, {}, [](const Tile* tile) {
    return std::string_view("esatrinolcpmhubgdyfkwvxjzq ").find(tile->Data.Letter) +
           (tile->Data.IsEnhanced() ? 8 : 0);
  });
  if (sticker.Name == "Trash") std::ranges::reverse(tiles);
  tiles.resize(std::min<size_t>(tiles.size(), 2));
  for (const Ref<Tile>& tile : tiles) {
    if (tile) _game.Click(tile);
  }
  // A sticker that the clicked tiles did not make usable is sold, or it would be tried again on
  // later moves.
  if (held) held->IsUsable() ? _hands.Use(sticker) : _hands.Sell(sticker);
}

// Mostly it takes the easy matches early on a board, which pay, and steps round the hard ones later.
void Player::ChooseCell() {
  std::vector<Slot*> offered;
  for (const auto direction : {LevelManager::Direction::Up, LevelManager::Direction::Right}) {
    Slot* cell = LevelManager::Instance().NextSlot(direction);
    if (!cell || !cell->IsClickable) continue;
    const bool wantsEvent = cell->Row + cell->Column >= 4;
    // A cell entered four times is four times as likely to be picked. At Row + Column = 3 a match
    // outweighs an event by 4 to 1; from 4 on it is the other way round.
    offered.insert(offered.end(), cell->IsMatchSlot() != wantsEvent ? 4 : 1, cell);
  }
  if (!offered.empty()) _game.Click(*_dice.Pick(offered));
}

void Player::PlayMatch() {
  MatchManager& match = MatchManager::Instance();
  // Letters left on the field are clicked from the last, one per move, because ChooseWord spells
  // from the tray alone.
  if (!match.field->IsEmpty()) return _game.Click(match.field->OrderedContents().back());

  // A Diamond tile takes a moment to show its letter, and a boss to take a tile away.
  _game.Wait(0.4f);
  if (!IsMyTurnInMatch()) return;
  std::optional<Spelling> word = ChooseWord();
  // With the Voucher enabled, a single tile is played when no word can be spelled.
  if (!word && !match.tray->IsEmpty() && PersistentZone::Instance().IsItemEnabled("Voucher")) {
    word = Spelling(1, match.tray->OrderedContents().front());
  }
  if (!word) {
    _hasDeadHand = !DeadHandWatch::CanSpell(match, match.AllLetters());
    return;
  }
  // The clicks follow the order of the word, and an empty Ref draws a blank at its place.
  for (const Ref<Tile>& tile : *word) tile ? _game.Click(tile) : _game.Click(match.DrawBlankButton);
  _hands.Press(*match.submitButton);
}

void Player::AnswerEvent(QuestionMarkLevel& event) {
  if (const auto* printer = dynamic_cast<StickerPrinter*>(&event);
      printer && !ConsumableZone::Instance().IsFull()) {
    for (const StickerCell& cell : printer->Cells) {
      if (Draggable* sticker = cell.Slot->Offer(); sticker && _game.CanReach(*sticker))
        return _hands.Claim(*sticker);
    }
  }
  if (PiggyBankEvent::IsActive() && PersistentZone::Instance().IsFull())
    return _hands.Sell(*Shopper::WorstKnickKnack());

  std::vector<Button*> choices = event.Owner().GetAllBelow<Button>();
  const bool accepts = WantsToAccept(event.Owner().Name);
  // Brings the buttons of the wanted kind to the front. If there are none, the order stays as it
  // was and the first button is pressed anyway.
  std::ranges::stable_partition(
      choices, [accepts](const Button* b) { return kDeclining.contains(b->Owner().Name) != accepts; });
  if (_hands.Press(*choices.front())) _game.Wait(0.5f);
}

// Drawn anew at each call, so an event that takes several moves may get a different answer each
// time.
bool Player::WantsToAccept(const std::string& event) {
  const bool hasRoom = !PersistentZone::Instance().IsFull();
  if (event == "PrizeWheel" || event.ends_with("Offer"))
    return hasRoom && _dice.Chance(event == "DollOffer" ? 15 : 50);
  if (event == "BlankWordContract" || event == "TileEnhancementContract" || event == "GiftExchange")
    return _dice.Chance(35);
  return _dice.Chance(92);
}

}  // namespace odds
