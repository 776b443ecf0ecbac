/*
 * Two stickers act on the squares around the player: Compass replays the one underfoot, and Stamp
 * turns the matches ahead into events. Each gives its refusal as text, where an empty string means
 * that it can be used. Check and effect look the squares up afresh through the same helpers, so
 * the effect works on the board as it is at that moment.
 */
#include "items/Items/Consumables/BoardStickers.h"

#include "engine/Numbers.h"
#include "engine/platform/Log.h"
#include "run/Board.h"
#include "run/LevelManager.h"
#include "run/Slot.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"

namespace odds {
namespace {

using CellType = LevelManager::Type;
using Direction = LevelManager::Direction;

constexpr const char* kLevelNotReady = "Level not ready";
constexpr const char* kOnlyOnTheBoard = "Can only be used on the board";

Slot* PlayersCell(const LevelManager& walk) {
  return walk.Board->GetSlot(walk.PlayerCoordinates.x, walk.PlayerCoordinates.y);
}

bool HoldsContract(const Slot& cell) {
  return cell.Type == CellType::Random && cell.QuestionMarkLevel &&
         cell.QuestionMarkLevel->Owner().Name.find("Contract") != std::string::npos;
}

// Holds at most two squares, the right one before the upper one. A direction without a neighbour
// gives null and is passed over, so at the edge of the board the list may be shorter or empty.
std::vector<Slot*> MatchesAhead(const LevelManager& walk) {
  std::vector<Slot*> cells;
  for (const Direction direction : {Direction::Right, Direction::Up}) {
    if (Slot* cell = walk.NextSlot(direction); cell && cell->Type == CellType::Enemy) cells.push_back(cell);
  }
  return cells;
}

void TurnIntoEvent(Slot& cell, int boardSize) {
  cell.MarkIncomplete();
  cell.Set(CellType::Random);
  // The event is asked for by the cell's running number, counted row by row: on a board of size 5,
  // column 2 of row 3 gives 2 + 3 * 5 = 17.
  QuestionMarkLevel* event = RandomEventDB::Instance().GetEventForItemEffect(cell.Column + cell.Row * boardSize,
                                                                             {}, /*excludeContracts=*/true);
  if (!event) return Log::Warning("No valid non-contract event found for slot");
  cell.SetRandomEvent(event);
}

}  // namespace

std::string Compass::OwnRefusal() const {
  const LevelManager* walk = LevelManager::TryGetInstance();
  if (!walk) return kLevelNotReady;
  // This has to come before PlayersCell, which follows the Board pointer without testing it. In
  // the same way the null cell is turned away before HoldsContract reads it.
  if (!walk->Board) return "Board not found";
  if (!walk->IsBoardInView()) return kOnlyOnTheBoard;
  Slot* cell = PlayersCell(*walk);
  if (!cell) return "Invalid position";
  // A default Vec2Int is (0, 0), the square where the walk begins.
  if (walk->PlayerCoordinates == Vec2Int{}) return "Cannot replay first square";
  if (HoldsContract(*cell)) {
    // The exchange stores this cell and hands back the one refused before, so the line is logged
    // only when they differ. Asking again on the same contract stays quiet, while a different
    // contract is logged anew.
    if (std::exchange(_refusedContract, cell) != cell) Log::Info("Compass: Current slot is a contract event");
    return "Cannot replay this";
  }
  return cell->IsMatchSlot() || cell->Type == CellType::Random ? "" : "Cannot replay this square";
}

// Relies on OwnRefusal having passed, since only a missing cell is checked again here.
void Compass::TakeEffect(MatchManager&) {
  LevelManager& walk = LevelManager::Instance();
  Log::Info("Compass ApplyEffect: Replaying level at x:{}, y:{}", walk.PlayerCoordinates.x,
            walk.PlayerCoordinates.y);
  if (Slot* cell = PlayersCell(walk)) walk.Replay(*cell);
}

void Stamp::Start() {
  Log::Info("Stamp Start");
  LogUsability();
  // The handler captures nothing, because LogUsability is static; the sticker serves only as the
  // key of the subscription.
  LevelManager::Instance().OnBoardStateActive.Add(this, [] {
    Log::Info("Stamp OnBoardActive");
    LogUsability();
  });
}

// Kept apart from the check itself, which an open panel makes on every frame.
void Stamp::LogUsability() {
  const LevelManager* walk = LevelManager::TryGetInstance();
  if (!walk) return Log::Info("Stamp unusable: LevelManager not ready");
  Log::Info("Checking Stamp usability at position ({}, {}), board size {}", walk->PlayerCoordinates.x,
            walk->PlayerCoordinates.y, walk->BoardSize());
  Log::Info("Board: {}", walk->Board ? "found" : "null");
  if (const Slot* right = walk->NextSlot(Direction::Right)) Log::Info("Right slot: {}", NameOf(right->Type));
  if (const Slot* up = walk->NextSlot(Direction::Up)) Log::Info("Up slot: {}", NameOf(up->Type));
  Log::Info("Stamp usable: {}", TrueFalse(!MatchesAhead(*walk).empty()));
}

std::string Stamp::OwnRefusal() const {
  const LevelManager* walk = LevelManager::TryGetInstance();
  if (!walk) return kLevelNotReady;
  if (!walk->IsBoardInView()) return kOnlyOnTheBoard;
  return MatchesAhead(*walk).empty() ? "No valid squares to convert" : "";
}

void Stamp::TakeEffect(MatchManager&) {
  LevelManager& walk = LevelManager::Instance();
  // The list is complete before the first cell changes. Afterwards these cells are no longer of
  // the Enemy type, so a second call to MatchesAhead would not find them.
  for (Slot* cell : MatchesAhead(walk)) TurnIntoEvent(*cell, walk.BoardSize());
  // The flashing is stopped and started again so that it is set up from the changed squares.
  walk.StopFlashingPossibleMoves();
  walk.FlashPossibleMoves();
}

}  // namespace odds
