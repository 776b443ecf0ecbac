/*
 * Builds a new run in two stages: first the money, levels and limits that follow from the chosen
 * tray and tier, then one square board for each size that LevelManager lists. CreateDefault checks
 * that the databases and the level manager are there before either stage begins. A single
 * BoardMaker lays out all the boards, because its pool of bosses and its set of used events must
 * carry over from one board to the next. The caller gets a whole run or none.
 */
#include "run/SaveData.h"

#include <exception>
#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/System.h"
#include "items/BossDB.h"
#include "items/DifficultyDB.h"
#include "items/TrayDB.h"
#include "match/GameManager.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"
#include "run/tutorial/TutorialManager.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

using CellType = LevelManager::Type;

constexpr int kStartingMoney = 2;
// An upper limit: a try that finds no event, or a board with too few open cells, leaves fewer.
constexpr int kEventsPerBoard = 4;
// The tutorial's first lessons are matches, so no event lies this close to its start.
constexpr int kTutorialMatches = 2;

// Lays out the boards of one run. No boss comes twice, and no event until all that fit have come.
class BoardMaker {
 public:
  explicit BoardMaker(bool isTutorialRun) : _isTutorialRun(isTutorialRun) {}

  BoardData Make(int index, int size) {
    BoardData board{.BoardIndex = index};
    for (int row = 0; row < size; ++row) {
      for (int column = 0; column < size; ++column) {
        // Row by row, so a cell's index is row * size + column: on a board of size 4, index 6 is
        // row 1, column 2. The first entry is thus the start corner and the last one the opposite
        // corner.
        board.BoardSlots.push_back({.Type = CellType::Enemy, .Row = row, .Column = column});
      }
    }
    // On a board of size 0 this throws, which CreateDefault catches and answers with no run.
    board.BoardSlots.at(0).Type = CellType::Start;
    board.BoardSlots.back().Type = CellType::LevelBoss;
    board.BoardSlots.back().BossType = TakeBoss();
    PlaceEvents(board);
    return board;
  }

 private:
  // Once the pool is empty this logs an error and falls back on one fixed boss, so more boards
  // than bosses still give a run.
  BossType TakeBoss() {
    if (!_unusedBosses.empty()) return TakeRandom(_unusedBosses);
    Log::Error("No unused bosses available!");
    return BossType::Shortener;
  }

  // Returns indexes into BoardSlots. Start and boss cells drop out by their type, so the types
  // must be set first. On the tutorial's first board, cells up to two steps from the start drop
  // out too: with size 4 that leaves 9 of 16 places instead of 14.
  std::vector<int> EventPlaces(const BoardData& board) const {
    const int clearSteps = _isTutorialRun && board.BoardIndex == 0 ? kTutorialMatches : 0;
    std::vector<int> places;
    for (int place = 0; place < std::ssize(board.BoardSlots); ++place) {
      const SlotData& cell = board.BoardSlots[place];
      if (cell.Type == CellType::Enemy && cell.Row + cell.Column > clearSteps) places.push_back(place);
    }
    return places;
  }

  void PlaceEvents(BoardData& board) {
    std::vector<int> places = EventPlaces(board);
    for (int tried = 0; tried < kEventsPerBoard; ++tried) {
      if (places.empty()) return Log::Error("Not enough available positions for events!");
      const int place = TakeRandom(places);
      // With no event for this place the cell stays an enemy, and the try is spent all the same.
      if (const auto* event =
              RandomEventDB::Instance().GetEventForBoardGeneration(place, board.BoardIndex, _usedEvents)) {
        board.BoardSlots[place].Type = CellType::Random;
        board.BoardSlots[place].RandomEventName = event->Owner().Name;
      }
    }
  }

  bool _isTutorialRun;
  std::vector<BossType> _unusedBosses = BossDB::AllTypes();
  std::set<std::string> _usedEvents;
};

// What keeps a run from being made, or null.
const char* MissingForNewRun() {
  if (!TrayDB::Instance().CurrentTray()) return "No tray selected when creating default save!";
  if (!RandomEventDB::HasInstance()) return "RandomEventDB.Instance is null!";
  if (!BossDB::HasInstance()) return "BossDB.Instance is null!";
  if (!LevelManager::HasInstance()) return "LevelManager or BoardSizes not available!";
  return nullptr;
}

SaveData RunWithoutBoards(const ITray& tray, const DifficultyDB& tiers) {
  SaveData run;
  run.Money = kStartingMoney;
  run.WordLengthLevels = SerializableDictionary(GameManager::StartingWordLengthLevels());
  run.IsTutorialRun = !TutorialManager::HasStartedTutorial();
  run.SelectedTrayName = tray.Data().Name;
  run.SelectedDifficulty = tiers.CurrentDifficulty;
  run.MaxWords = GameManager::DEFAULT_MAX_WORDS;
  run.MaxBlanks = GameManager::DEFAULT_MAX_BLANKS;
  // The tray's rule comes after the defaults, which would otherwise overwrite it, and before the
  // tier, which then tightens whatever limits the tray has left.
  tray.ApplyRule(run);
  tiers.GetCurrentDifficultyImpl().TightenLimits(run.MaxWords, run.MaxBlanks);
  return run;
}

}  // namespace

std::optional<SaveData> SaveData::CreateDefault() {
  const TrayDB& trays = TrayDB::Instance();
  const ITray* tray = trays.CurrentTray();
  Log::Info("[SaveData] Creating default save with TrayDB state - Index: {}, Tray: {}",
            trays.CurrentTrayIndex(), tray ? tray->Data().Name : "");
  if (const char* missing = MissingForNewRun()) {
    Log::Error("{}", missing);
    return std::nullopt;
  }

  // The tray can be dereferenced here only because MissingForNewRun has just turned away a null
  // one.
  SaveData run = RunWithoutBoards(*tray, DifficultyDB::Instance());
  Log::Info("[SaveData] Created default save with Tray: {}, Difficulty: {}", run.SelectedTrayName,
            NameOf(run.SelectedDifficulty));
  try {
    BoardMaker maker(run.IsTutorialRun);
    // The index counts up from 0 beside the sizes, and the tutorial's clear cells depend on the
    // first board having index 0.
    for (int index = 0; const int size : LevelManager::Instance().BoardSizes) {
      run.Boards.push_back(maker.Make(index++, size));
    }
  } catch (const std::exception& failure) {
    Log::Error("Error creating default save data: {}\n{}", failure.what(), System::StackTrace());
    return std::nullopt;
  }
  return run;
}

}  // namespace odds
