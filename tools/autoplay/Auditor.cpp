/*
 * Compares the game's state with its rules between moves and throws a Violation at the first
 * breach. Check reads the log first, then, in the Main scene, the stages, tiles, items and boss
 * rules. Listeners hooked up by WatchNewScene note what happens between two looks, such as an item
 * used or a shop opened, so that CheckTileCauses can excuse tiles that came or went. They also
 * collect the save files, which CheckSaves loads one by one after the run.
 */
#include "autoplay/Auditor.h"

#include <algorithm>

#include "drive/Driver.h"
#include "engine/platform/Files.h"
#include "items/BossDB.h"
#include "items/Enhancement.h"
#include "items/Item.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/Tile.h"
#include "match/TileGroup.h"
#include "match/TileZone.h"
#include "run/LevelManager.h"
#include "run/SaveData.h"
#include "run/SaveManager.h"
#include "run/Slot.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/shop/ShopManager.h"
#include "words/Letters.h"

namespace odds {
namespace {

void Require(bool holds, std::string_view what, std::string_view about = "") {
  if (!holds) throw Violation(fmt::format("{} {}", what, about));
}

bool Holds(std::string_view knickKnack) { return PersistentZone::Instance().IsItemEnabled(knickKnack); }

template <class T>
std::vector<T*> AllInScene() {
  return World::Current().SceneRoot().GetAllBelow<T>();
}

// Without what a load is meant to change: the time, and the last boss's marks on the tiles.
std::string Comparable(std::string_view text) {
  // Both texts pass through SaveData, so differences in mere formatting do not count.
  SaveData save = SaveData::FromJson(text);
  save.LastSaveTime.clear();
  for (TileSaveState& tile : save.TileStates) tile.IsDebuffed = false;
  return save.ToJson();
}

}  // namespace

void Auditor::Check() {
  CheckLog();
  if (Scene::Name() != "Main") return;
  // The listeners are added once for each GameManager; adding them at every look would record each
  // save and event repeatedly.
  if (!_game) WatchNewScene();

  CheckStages();
  CheckTileCauses();
  const MatchManager& match = MatchManager::Instance();
  if (!match.InMatch || _game->HasRunEnded()) CheckNoBossRule();
  // Tiles and items may be between places while tile operations run, so the checks below wait for
  // them to finish.
  if (match.DoingTileOperations) return;
  CheckItems();
  if (LevelManager::Instance().IsBoardInView() || match.InMatch) CheckTilesAtRest();
}

void Auditor::WatchNewScene() {
  _game = GameManager::Instance();
  // An empty record also tells CheckTileCauses to accept the new scene's tiles without a cause.
  _tiles.clear();
  _eventIsRunning = false;

  LevelManager& board = LevelManager::Instance();
  board.OnBoardStateActive.Add(_game, [this, &board] {
    FurthestBoard = std::max(FurthestBoard, board.BoardIndex);
    // Copies the file now, because the next save goes to the same path.
    _saves.push_back(Files::Read(SaveManager::SavePath()));
  });
  board.OnMatchStateActive.Add(_game, [this] {
    if (const auto& boss = MatchManager::Instance().CurrentBoss) Met.insert(boss->Name());
  });
  board.OnRandomEventStateActive.Add(_game, [this, &board] {
    QuestionMarkLevel& event = *board.CurrentSlot->QuestionMarkLevel;
    Met.insert(event.Owner().Name);
    _eventIsRunning = true;
    // Removing first leaves one listener even when the same event is entered again.
    event.LevelCompleted.Remove(_game);
    event.LevelCompleted.Add(_game, [this] { _eventIsRunning = false; });
  });
  // A whole shop may pass between two looks: one click buys a tile, the next leaves.
  ShopManager::Instance().OnShopOpened.Add(_game, [this] { _tilesMayAppear = true; });
  Item::AnyItemUsed.Add(_game, [this](const Item& item) {
    Met.insert(item.Name);
    // Adds to the flag instead of setting it, so a harmless item used after Trash does not wipe
    // out the excuse.
    _tilesMayVanish |= item.Name == "Trash";
    // Either may make a tile rusty, and a redraw may take it before the next look.
    _tilesMayVanish |= item.Name == "Screw" || item.Name == "Mirror";
  });
}

void Auditor::CheckLog() {
  // A bag that has been thinned below a hand says so, and the hand stays short.
  std::erase(_log.Errors, "[MatchManager] No tiles found in bag!");
  if (!_log.Errors.empty()) throw Violation("The log has an error: " + _log.Errors.front());
}

void Auditor::CheckStages() const {
  // The four flags add up as 0 or 1. A sum of 0 is allowed, since the game may be between stages.
  const int stages = MatchManager::Instance().InMatch + ShopManager::Instance().IsShopRound() +
                     _eventIsRunning + LevelManager::Instance().IsBoardInView();
  Require(stages <= 1, "Two stages run at once");
}

// Plain blanks come and go all the time. Any other tile needs a reason.
void Auditor::CheckTileCauses() {
  const bool mayAppear = ShopManager::Instance().IsShopRound() || Holds("Salt");
  const bool mayVanish = Holds("Salt") || Holds("Voucher");
  // A cause counts if it held at the last look, arose since, or holds now. If Salt goes between
  // two looks, exchange still returns the old true and stores false for the next look. The
  // exchange has to come first, or the short circuit would skip the storing.
  const bool couldAppear = std::exchange(_tilesMayAppear, mayAppear) || mayAppear || _tiles.empty();
  const bool couldVanish = std::exchange(_tilesMayVanish, mayVanish) || mayVanish;

  std::erase_if(_tiles, [couldVanish](const auto& entry) {
    const KnownTile& known = entry.second;
    // Runs before the entry is erased, so each lost tile is judged once, with what was known of it
    // while it lived.
    Require(known.What || known.MayVanish || couldVanish, "A tile was lost without a cause");
    return !known.What;
  });
  for (Tile* tile : MatchManager::Instance().AllTiles()) {
    if (tile->IsBaseBlank()) continue;
    // Has to be asked before the subscript below, which inserts the tile.
    const bool isNew = !_tiles.contains(tile->InstanceId());
    Require(!isNew || couldAppear, "A tile was made without a cause:", tile->Owner().Name);
    KnownTile& known = _tiles[tile->InstanceId()];
    // The excuse stays with the tile: one made while Salt is held, or once seen with Rust, may
    // vanish at any later look, even after Salt is gone.
    known = {tile, (isNew ? Holds("Salt") : known.MayVanish) ||
                       tile->Data.Enhancement->Type() == EnhancementType::Rust};
  }
}

void Auditor::CheckTilesAtRest() {
  const std::vector<Tile*> held = MatchManager::Instance().AllTiles();
  for (Tile* tile : AllInScene<Tile>()) {
    const auto places = std::ranges::count(held, tile);
    const bool isLeaving = tile->IsBaseBlank() || tile->Owner().IsDoomed() ||
                           tile->Data.Enhancement->Type() == EnhancementType::Rust;
    // Two places are never right. No place is right only for an offer, a plain blank, a doomed
    // tile or one with Rust.
    Require(places == 1 || (places == 0 && (tile->IsOffer() || isLeaving)),
            "A tile is not in exactly one zone:", tile->Owner().Name);
    if (places == 0) continue;
    const Object* slot = tile->Owner().Parent();
    // The slot must hold this tile alone and hang directly below the zone that the tile names as
    // its own.
    Require(slot && slot->ChildCount() == 1 && slot->Parent() == tile->CurrentZone.Get(),
            "A tile is out of its slot:", tile->Owner().Name);
    Require(!tile->IsDragging, "A tile is dragged by no pointer:", tile->Owner().Name);
  }
}

void Auditor::CheckItems() {
  for (Item* item : AllInScene<Item>()) {
    const bool isHeld = item->GetDestinationZone().Contains(item);
    const bool isJokersCopy = !item->Owner().IsActiveSelf() && Holds("Joker");
    // Active and held must agree both ways. The exception is an item whose object is switched off
    // while Joker is held.
    Require(item->IsActivated() == isHeld || isJokersCopy,
            "An item is not active exactly while held:", item->Name);
    if (isHeld || item->Name == "Bankrupt") Met.insert(item->Name);
  }
  // These effects must last exactly as long as their items are held, so an effect that stays
  // behind fails as much as a missing one.
  Require(Letters::IsVowel('z') == Holds("Funnel"), "The vowels do not follow Funnel");
  Require(MatchManager::Instance().allWordsAreNouns == Holds("Watermelon"),
          "The nouns do not follow Watermelon");
}

void Auditor::CheckNoBossRule() {
  const MatchManager& match = MatchManager::Instance();
  // Every condition is the mark of a rule still in force. A new kind of boss rule has to be added
  // here, or its leftovers go unnoticed.
  const bool ruleHolds = TileGroup::WordLengthMod != 0 || !match.RestrictedWords.empty() ||
                         match.AdjectivesDisabled || match.IsRandomDiscardEnabled || match.MinWordLength != 0 ||
                         match.BadWordLength || match.DisallowedLetter || Letters::IsDisabled('a') ||
                         Letters::IsDisabled('b');
  Require(!ruleHolds, "A boss's rule outlasts its match");
}

void Auditor::CheckSaves(Driver& game) {
  // The set drops identical saves, so each state is loaded once. The loop overwrites the save file
  // and reloads the scene, which is why the run has to be over.
  for (const std::string& saved : std::set(_saves.begin(), _saves.end())) {
    Files::Replace(SaveManager::SavePath(), saved);
    Scene::Load("Main");
    game.Step();
    SaveManager::Instance().SaveGame();
    const std::string again = Files::Read(SaveManager::SavePath());
    if (Comparable(again) != Comparable(saved))
      throw Violation(fmt::format("A save loads back to another state:\n{}\nbecame\n{}", saved, again));
    // A load that logs an error fails even if the state comes back the same.
    CheckLog();
  }
}

}  // namespace odds
