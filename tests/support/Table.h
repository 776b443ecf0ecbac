// Sits a test or a benchmark down at the real game. It sets the stage directly, where that is quicker, and
// plays through real input.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "items/Item.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/Tile.h"
#include "match/TileZone.h"
#include "run/LevelManager.h"
#include "run/SaveData.h"

namespace odds {

class Table {
 public:
  using SaveEdit = std::function<void(SaveData&)>;

  // Read by the next launch.
  Driver::Options options;
  std::optional<Driver> game;

  // A first launch, at the title screen with an empty data folder.
  void Launch();
  // A Starter run on Novice, past the tutorial, on boards without events. `edit` changes it as a save file.
  void StartRun(const SaveEdit& edit = {});
  // Quits without warning, starts again and continues the saved run.
  void QuitAndContinue(const std::function<void()>& between = {});
  // What the run's file holds now.
  static SaveData Saved();

  // For StartRun's edit: both act on the current board.
  static void StandAt(SaveData& save, int board, int row, int column);
  static SlotData& CellOf(SaveData& save, int row, int column);

  // Clicks the next cell and waits until its stage is ready.
  void Walk(LevelManager::Direction direction = LevelManager::Direction::Right);
  // A run whose first match has its hand dealt. Its target of 75,000 leaves room for most words.
  void StartMatch(const SaveEdit& edit = {});
  // Waits until no tile is being dealt or scored, and the pieces have come to rest.
  void Settle();

  // Replaces the tiles in the tray with plain ones. A space is a blank.
  std::vector<Tile*> SetHand(std::string_view letters);
  // Clicks the tray's tiles; a space, or a letter that the tray lacks, presses the blank button.
  void Spell(std::string_view word);
  // Presses Play, waits for the scoring to end and returns what the word scored.
  uint64_t Submit();
  // Sets the hand to the word, spells it and submits it.
  uint64_t PlayWord(std::string_view word);
  // Wins the running match with one word, up to the earnings or the summary.
  void WinMatch();
  // Collects the earnings and waits for the shop.
  void Collect();
  void LeaveShop();
  // A run that has won its first match and stands in the shop.
  void StartShop(const SaveEdit& edit = {});

  // Puts a knick-knack or a consumable on its shelf.
  Item& Grant(std::string_view name);
  // Through its panel on a desktop, by dragging it to the target on a phone.
  void Use(Item& item);
  void Sell(Item& item);

  static std::string LettersOf(const TileZone& zone);
  // The knick-knacks, then the consumables, in the order of their shelves.
  static std::vector<std::string> HeldItems();
  static GameManager& Game() { return GameManager::Instance(); }
  static MatchManager& Match() { return MatchManager::Instance(); }
  static LevelManager& Walker() { return LevelManager::Instance(); }

  // Throws if it does not come true in time.
  void Await(std::string_view what, const std::function<bool()>& isDone, float seconds = 60);
  void ClickWhenReady(const std::string& name);

 private:
  void EnterFromTitle();
  void ActOn(Item& item, const std::string& button, const std::string& target);
};

}  // namespace odds
