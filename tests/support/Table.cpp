/*
 * Puts a game into the state that a test needs, partly by rewriting its save file or changing the
 * match directly and partly by clicking. StartRun launches, enters from the title so that the game
 * writes a save, edits that file and continues from it; StartMatch and StartShop build on that.
 * The steps follow the game's own order of board, match, rewards, shop and board again, and most
 * end in a wait, so that the next one finds what it clicks. They work on `game`, which is empty
 * until Launch fills it.
 */
#include "support/Table.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "items/ItemDB.h"
#include "match/ConsumableZone.h"
#include "match/PersistentZone.h"
#include "run/SaveManager.h"
#include "run/Slot.h"
#include "run/shop/ShopManager.h"
#include "run/tutorial/TutorialSaveData.h"

namespace odds {
namespace {

constexpr float kSlideSeconds = 1;

// Leaves no cell whose stage depends on an event: a Random cell becomes an Enemy cell and loses
// its event name, so that the two fields agree.
void RemoveEvents(SaveData& save) {
  for (BoardData& board : save.Boards) {
    for (SlotData& cell : board.BoardSlots) {
      if (cell.Type != LevelManager::Type::Random) continue;
      cell.Type = LevelManager::Type::Enemy;
      cell.RandomEventName.clear();
    }
  }
}

}  // namespace

void Table::Launch() {
  game.reset();
  game.emplace(options);
}

void Table::StartRun(const SaveEdit& edit) {
  Launch();
  // Has to come after Launch, which begins with an empty data folder, and before the run is
  // entered.
  Files::Replace(TutorialSaveData::SavePath(), TutorialSaveData::CreateDefault().ToJson());
  EnterFromTitle();

  // The edit starts from a save that the game itself wrote, so a test sets only the fields it
  // cares about. Events go first, which lets the edit put one back on a cell.
  SaveData save = Saved();
  RemoveEvents(save);
  if (edit) edit(save);
  Files::Replace(SaveManager::SavePath(), save.ToJson());
  QuitAndContinue();
}

void Table::QuitAndContinue(const std::function<void()>& between) {
  game->Relaunch(between);
  EnterFromTitle();
}

void Table::EnterFromTitle() {
  ClickWhenReady("PlayButton");
  game->Wait(0.5f);
  ClickWhenReady("StartButton");
  Await("the game scene", [] { return Scene::Name() == "Main"; });
  game->Wait(0.5f);
}

SaveData Table::Saved() { return SaveData::FromJson(Files::Read(SaveManager::SavePath())); }

void Table::StandAt(SaveData& save, int board, int row, int column) {
  save.CurrentBoardIndex = board;
  save.Boards.at(board).PlayerCoordinates = {row, column};
}

// The cells lie row by row, four to a row: row 2, column 1 is slot 2 * 4 + 1 = 9. The board is the
// save's current one, so an edit that changes boards calls StandAt first.
SlotData& Table::CellOf(SaveData& save, int row, int column) {
  return save.Boards.at(save.CurrentBoardIndex).BoardSlots.at(row * 4 + column);
}

void Table::Walk(LevelManager::Direction direction) {
  Await("the board", [] { return Walker().IsBoardInView(); });
  // The result is dereferenced unchecked, so the direction has to lead to a cell from where the
  // token stands.
  const Slot& cell = *Walker().NextSlot(direction);
  Await("the next cell", [&] { return game->CanReach(cell); });
  game->Click(cell);
  // Gives the move and the deal time to begin. Settle only looks for tile operations that are
  // running, and would return too early before the first one.
  game->Wait(1 + kSlideSeconds);
  Settle();
}

void Table::StartMatch(const SaveEdit& edit) {
  StartRun([&](SaveData& save) {
    // Comes before the caller's edit, so CellOf in that edit means a cell of board 3, and the edit
    // may still move the token.
    StandAt(save, 3, 3, 1);
    if (edit) edit(save);
  });
  Walk();
}

void Table::Settle() {
  Await("the tiles to rest", [] { return !Match().DoingTileOperations; });
  game->Wait(0.6f);
}

std::vector<Tile*> Table::SetHand(std::string_view letters) {
  TileZone& tray = *Match().tray;
  for (Tile* tile : tray.OrderedContents()) {
    // The tile leaves the tray before its object is destroyed, so that the tray keeps no pointer
    // to it.
    tray.RemoveDraggable(tile);
    tile->Owner().DestroyNow();
  }
  std::vector<Tile*> hand;
  for (const char letter : letters) {
    Tile& tile = Match().CreateTile(TileData::Of(letter));
    tray.AddDraggable(tile);
    Match().AdoptTile(tile);
    hand.push_back(&tile);
  }
  // These tiles did not come through the usual deal, so the debuffs are applied here, once the
  // whole hand exists. The returned pointers go stale when a later SetHand destroys the tiles
  // still in the tray.
  Match().ApplyDebuffsToExistingTiles();
  game->Wait(0.3f);
  return hand;
}

void Table::Spell(std::string_view word) {
  for (const char letter : word) {
    // Read anew for each letter, because a click can change what the tray holds. A doubled letter
    // could otherwise find the same tile twice.
    const auto tray = Match().tray->OrderedContents();
    const auto tile = std::ranges::find(tray, letter, [](const Tile* t) { return t->Data.Letter; });
    tile != tray.end() ? game->Click(*tile) : game->Click(Match().DrawBlankButton);
  }
}

uint64_t Table::Submit() {
  const uint64_t before = Match().Score;
  game->Click(Match().submitButton);
  Settle();
  return Match().Score - before;
}

uint64_t Table::PlayWord(std::string_view word) {
  SetHand(word);
  Spell(word);
  return Submit();
}

void Table::WinMatch() {
  // A new hand keeps the number of the run's tiles as it is; no boss forbids this word's letters.
  const auto hand = Match().tray->OrderedContents();
  // Needs at least four tiles in the tray; at() throws on a shorter hand.
  for (size_t i = 0; i < 4; ++i) hand.at(i)->SetLetter("lion"[i]);
  Match().RestrictedWords.clear();
  // With the score already at the target, the word need only be accepted, whatever it scores. This
  // has to precede Submit, which sets off the scoring.
  Match().Score = Walker().RoundTarget();
  Spell("lion");
  Submit();
}

void Table::Collect() {
  ClickWhenReady("CollectRewardsButton");
  Await("the shop", [] { return ShopManager::Instance().IsShopRound(); });
  game->Wait(kSlideSeconds);
}

void Table::LeaveShop() {
  ClickWhenReady("NextRoundButton");
  Await("the board", [] { return Walker().IsBoardInView(); });
  game->Wait(kSlideSeconds);
}

void Table::StartShop(const SaveEdit& edit) {
  StartRun(edit);
  Walk();
  WinMatch();
  Collect();
}

Item& Table::Grant(std::string_view name) {
  ItemDB& items = ItemDB::Instance();
  // The roll by name serves as the test for a persistent item; a name that it does not find is
  // tried as a consumable.
  Item* item =
      items.RollPersistentByName(name) ? items.GrantItemByName(name) : items.GrantConsumableItemByName(name);
  if (!item) throw DriveError("Could not grant " + std::string(name));
  game->Wait(0.3f);
  return *item;
}

void Table::Use(Item& item) { ActOn(item, "PlayButton", "UseZone"); }

void Table::Sell(Item& item) { ActOn(item, "SellButton", "SellZone"); }

void Table::ActOn(Item& item, const std::string& button, const std::string& target) {
  if (options.Phone) {
    game->Drag(item, target);
  } else {
    const std::string path = item.Name + "/" + button;
    // The panel may be open already, and then its button can be reached without another click on
    // the item.
    if (!game->CanReach(path)) game->Click(item);
    game->Click(path);
  }
  game->Wait(0.3f);
}

std::string Table::LettersOf(const TileZone& zone) {
  std::string letters;
  for (const Tile* tile : zone.OrderedContents()) letters += tile->Data.Letter;
  return letters;
}

std::vector<std::string> Table::HeldItems() {
  std::vector<std::string> names;
  for (const Item* item : PersistentZone::Instance().OrderedContents()) names.push_back(item->Name);
  for (const Item* item : ConsumableZone::Instance().OrderedContents()) names.push_back(item->Name);
  return names;
}

void Table::Await(std::string_view what, const std::function<bool()>& isDone, float seconds) {
  if (!game->WaitUntil(isDone, seconds)) throw DriveError("Waited in vain for " + std::string(what));
}

void Table::ClickWhenReady(const std::string& name) {
  // It has to stand still, or it slides away from under the click.
  Vec2 last(1e9f);
  // Ready means reachable and at the same point in two looks running. `last` starts far outside
  // the scene, so the first look cannot match: with x at 3, 5 and 5, the looks compare 1e9 with 3,
  // 3 with 5, then 5 with 5, and the third one passes.
  Await(name, [&] {
    if (!game->CanReach(name)) return false;
    const Vec2 now = game->PointOn(name);
    return std::exchange(last, now) == now;
  });
  game->Click(name);
}

}  // namespace odds
