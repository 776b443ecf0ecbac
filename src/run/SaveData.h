// Everything that a run needs to go on after the game is closed. The members are those of the file, in its
// order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "items/Boss.h"
#include "items/Difficulty.h"
#include "items/Enhancement.h"
#include "match/EndRound.h"
#include "match/WordLengthLevel.h"
#include "run/ItemSaveState.h"
#include "run/LevelManager.h"
#include "run/MacroSaveData.h"
#include "words/SerializableDictionary.h"

namespace odds {

struct Vector2IntData {
  int x = 0;  // the row
  int y = 0;  // the column

  Vec2Int ToVector2Int() const { return {x, y}; }
  static Vector2IntData FromVector2Int(Vec2Int point) { return {point.x, point.y}; }
};

struct SlotData {
  LevelManager::Type Type = LevelManager::Type::Start;
  bool IsCompleted = false;
  int Row = 0;
  int Column = 0;
  odds::BossType BossType = odds::BossType::None;  // read back only on a LevelBoss cell
  std::string RandomEventName;
};

struct BoardData {
  int BoardIndex = 0;
  Vector2IntData PlayerCoordinates;
  std::vector<SlotData> BoardSlots;  // row by row
};

enum class TileLocation { Bag, Discard, Tray, Field };

struct TileSaveState {
  char Letter = '\0';
  int Points = 0;
  int Mult = 0;
  float TimesMult = 1;
  bool IsDebuffed = false;
  odds::EnhancementType EnhancementType = odds::EnhancementType::None;
  TileLocation Location = TileLocation::Bag;
};

struct SaveData {
  int SaveVersion = 1;
  int Money = 0;
  int BallUseCount = 0;
  SerializableDictionary<int, int> WordLengthPlayCount;
  SerializableDictionary<int, WordLengthLevel> WordLengthLevels;
  bool GuaranteeMostPlayedPoolBall = false;
  EndRound::Data EndRoundData;
  std::vector<BoardData> Boards;
  std::vector<ItemSaveState> PersistentItemStates;
  std::vector<ItemSaveState> ConsumableItemStates;
  SerializableDictionary<std::string, int> WordPlayedCount;
  std::vector<TileSaveState> TileStates;  // empty until the first match has filled the bag
  bool IsTutorialRun = false;
  bool IsBankContractSigned = false;
  std::string LastSaveTime;
  int CurrentBoardIndex = 0;
  int MaxBlanks = 0;
  int NumFreeRerolls = 0;
  int MaxWords = 0;
  std::string SelectedTrayName;
  DifficultyTier SelectedDifficulty = DifficultyTier::Novice;
  // Wins, of this run or an earlier one, that the progress file could not take yet. Each run's file carries
  // them on until it can.
  std::vector<TrayDifficultyCompletion> UnrecordedWins;

  // A new run on the current tray and tier, with all its boards. It needs the game scene.
  static std::optional<SaveData> CreateDefault();

  // Throws if the text is not such a record.
  static SaveData FromJson(std::string_view text);
  std::string ToJson() const;
  // Throws, saying why, if the run could not be played to its end on boards of these sizes.
  void CheckPlayable(std::span<const int> boardSizes) const;
  // Holds every count to what CheckPlayable allows, so that a run that loaded can always be loaded again.
  void CapCounts();
};

}  // namespace odds
