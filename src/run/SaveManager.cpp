/*
 * Saving copies the live game into the SaveData that GameManager holds, then RecordFile writes it
 * out as JSON. Loading runs the other way in two separate steps: LoadGame turns the file back into
 * a SaveData and checks it, and LoadTiles later rebuilds the tiles in their zones from that
 * record. Each run written also carries the wins that MacroSaveManager has not yet recorded, and a
 * load hands them back to it. Deleting the file therefore depends on those wins being written down
 * first.
 */
#include "run/SaveManager.h"

#include <array>
#include <map>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/System.h"
#include "items/DifficultyDB.h"
#include "items/EnhancementDB.h"
#include "items/TrayDB.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileZone.h"
#include "run/Board.h"
#include "run/MacroSaveManager.h"
#include "run/RecordFile.h"
#include "run/SaveData.h"
#include "run/Slot.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/shop/ShopManager.h"

namespace odds {
namespace {

// Saving, clearing and refilling all walk this list, so a zone left out of it would be skipped by
// all three. Its order is also the order of the zones in the saved tile list.
constexpr std::array kLocations{TileLocation::Bag, TileLocation::Discard, TileLocation::Tray,
                                TileLocation::Field};

// The bag is the default, so a location without a case of its own ends up there too.
TileZone& ZoneAt(const MatchManager& match, TileLocation location) {
  switch (location) {
    case TileLocation::Discard: return *match.discardZone;
    case TileLocation::Tray: return *match.tray;
    case TileLocation::Field: return *match.field;
    default: return *match.bag;
  }
}

// Without a board the list is empty and the rest of the save still goes ahead.
std::vector<SlotData> GetBoardState() {
  const Board* board = Board::TryGetInstance();
  if (!board) {
    Log::Warning("Board state not initialized, skipping save");
    return {};
  }
  std::vector<SlotData> cells;
  for (const Slot* slot : board->Slots) {
    if (!slot) continue;
    // A cell without a boss is still written with BossType::Shortener, so that value alone does
    // not show that a boss is there. In the same way, an empty event name stands for no event.
    cells.push_back({.Type = slot->Type,
                     .IsCompleted = slot->IsComplete,
                     .Row = slot->Row,
                     .Column = slot->Column,
                     .BossType = slot->Boss ? slot->Boss->Type() : BossType::Shortener,
                     .RandomEventName = slot->QuestionMarkLevel ? slot->QuestionMarkLevel->Owner().Name : ""});
  }
  return cells;
}

// Serves both item shelves. States are kept in the order of OrderedContents, and a shelf that does
// not exist gives an empty list.
template <class Shelf>
std::vector<ItemSaveState> GetItems() {
  const Shelf* shelf = Shelf::TryGetInstance();
  if (!shelf) {
    Log::Warning("{}.Instance is null when trying to save items", SimpleTypeName<Shelf>());
    return {};
  }
  std::vector<ItemSaveState> states;
  for (const Item* item : shelf->OrderedContents()) {
    if (item) states.push_back(item->GetSaveState());
  }
  return states;
}

TileSaveState TileToSaveState(const Tile& tile, TileLocation location) {
  const TileData& data = tile.Data;
  return {data.Letter, data.Points, data.Mult, data.TimesMult, data.isDebuffed, data.Enhancement->Type(),
          location};
}

// Tiles come out zone by zone, and within a zone in the order of its draggables. LoadTiles keeps
// that order when it fills the zones again.
std::vector<TileSaveState> GetTileStates() {
  const MatchManager* match = MatchManager::TryGetInstance();
  if (!match) {
    Log::Warning("MatchManager.Instance is null, cannot save tiles");
    return {};
  }
  std::vector<TileSaveState> states;
  for (const TileLocation location : kLocations) {
    for (const Tile* tile : ZoneAt(*match, location).draggables) {
      if (tile) states.push_back(TileToSaveState(*tile, location));
    }
  }
  return states;
}

void RecordBoard(SaveData& run) {
  const LevelManager& levels = LevelManager::Instance();
  Log::Info("Current Board Index: {}", levels.BoardIndex);
  run.CurrentBoardIndex = levels.BoardIndex;
  // Only the entry of the current board is replaced: with BoardIndex 2, entries 0 and 1 keep what
  // they held. The index must already exist in Boards, since at does not add one.
  run.Boards.at(levels.BoardIndex) = {
      levels.BoardIndex, Vector2IntData::FromVector2Int(levels.PlayerCoordinates), GetBoardState()};
}

void RecordProgress(SaveData& run, const GameManager& game, const MatchManager& match) {
  run.Money = game.Money;
  run.IsTutorialRun = game.IsTutorialRun;
  run.EndRoundData = game.EndRoundData;
  run.BallUseCount = game.BallUseCount;
  run.WordLengthPlayCount = SerializableDictionary(game.WordLengthPlayCount);
  run.WordLengthLevels = SerializableDictionary(game.WordLengthLevels);
  run.GuaranteeMostPlayedPoolBall = game.GuaranteeMostPlayedPoolBall;
  run.IsBankContractSigned = match.IsBankContractSigned;
  run.WordPlayedCount = SerializableDictionary(match.WordPlayedCount);
}

void RecordPossessions(SaveData& run) {
  run.PersistentItemStates = GetItems<PersistentZone>();
  run.ConsumableItemStates = GetItems<ConsumableZone>();
  run.TileStates = GetTileStates();
}

void RecordRules(SaveData& run, const GameManager& game) {
  run.MaxBlanks = game.MaxBlanks;
  run.MaxWords = game.maxWords;
  run.NumFreeRerolls = ShopManager::Instance().NumFreeRerolls;
  // The tray is stored by its name, not by its index, so CurrentTrayIndex has to point into Trays
  // at this moment.
  run.SelectedTrayName = TrayDB::Instance().Trays.at(game.CurrentTrayIndex)->Data().Name;
  run.SelectedDifficulty = DifficultyDB::Instance().CurrentDifficulty;
}

void ClearAllTiles(const MatchManager& match) {
  for (const TileLocation location : kLocations) {
    TileZone& zone = ZoneAt(match, location);
    // The loop runs over a copy, because RemoveDraggable changes the zone's own list. Each tile
    // leaves its zone before it is destroyed, so the zone is not left holding a dead tile.
    for (const auto tiles = zone.draggables; Tile * tile : tiles) {
      zone.RemoveDraggable(tile);
      tile->Owner().Destroy();
    }
  }
}

// The saved values already hold what the enhancement added, so it is attached without being set up again.
Tile& CreateTile(MatchManager& match, const TileSaveState& state) {
  return match.CreateTile({.Letter = state.Letter,
                           .Points = state.Points,
                           .Mult = state.Mult,
                           .TimesMult = state.TimesMult,
                           .Enhancement = EnhancementDB::Create(state.EnhancementType)});
}

// The list is replaced, not added to, so saving twice does not carry the same win twice. Without a
// progress manager it becomes empty.
void CarryUnrecordedWins(SaveData& run) {
  const MacroSaveManager* progress = MacroSaveManager::TryGetInstance();
  run.UnrecordedWins = progress ? progress->Unrecorded() : std::vector<TrayDifficultyCompletion>{};
}

}  // namespace

std::filesystem::path SaveManager::SavePath() { return Files::DataPath(kFileName); }

bool SaveManager::HasExistingSave() { return Files::Exists(SavePath()); }

bool SaveManager::DeleteSave() {
  // RecordUnrecorded gets its chance before the file goes. Without a progress manager there is
  // nobody to ask, and the file is deleted straight away.
  if (MacroSaveManager* progress = MacroSaveManager::TryGetInstance();
      progress && !progress->RecordUnrecorded()) {
    // With no file there is nothing to keep, so this counts as done even though the wins could not
    // be recorded.
    if (!HasExistingSave()) return true;
    Log::Warning("{} is kept for the wins that the progress file lacks", SavePath().string());
    return false;
  }
  RecordFile::Delete(SavePath());
  return true;
}

std::filesystem::path SaveManager::FinishedRunPath() { return Files::DataPath("finished_run.json"); }

bool SaveManager::SetAsideFinishedRun() {
  if (!HasExistingSave()) return true;
  RecordFile::Move(SavePath(), FinishedRunPath());
  // Whether the move worked is judged by looking for the file again.
  if (HasExistingSave()) return false;
  Log::Warning("{} is kept as {} for the wins that the progress file lacks", SavePath().string(),
               FinishedRunPath().filename().string());
  return true;
}

bool SaveManager::SaveGame() {
  Log::Info("=== Starting Save Process ===");
  const GameManager& game = GameManager::Instance();
  if (!game.CurrentSaveData) {
    Log::Warning("No current SaveData in GameManager to save!");
    return false;
  }

  // The record is brought up to date in place, so GameManager's copy stays changed even if the
  // write then fails.
  const Files::Outcome saved = RecordFile::Write(SavePath(), "Error saving game: ", [&game] {
    SaveData& run = *game.CurrentSaveData;
    RecordBoard(run);
    RecordProgress(run, game, MatchManager::Instance());
    RecordPossessions(run);
    run.LastSaveTime = System::LocalTimeStamp();
    RecordRules(run, game);
    // This has to come after the Record steps, which would overwrite its changes, and before
    // ToJson, so that the text includes them.
    run.CapCounts();
    CarryUnrecordedWins(run);
    std::string text = run.ToJson();
    Log::Info("Save data JSON:\n{}", text);
    return text;
  });
  if (saved == Files::Outcome::Failed) return false;
  Log::Info("Game saved successfully to: {}", SavePath().string());
  return true;
}

// Writes the given record as it stands and gathers nothing from the live game. Only its
// UnrecordedWins are refreshed.
bool SaveManager::SaveGame(SaveData& saveData) {
  const auto toJson = [&saveData] {
    CarryUnrecordedWins(saveData);
    return saveData.ToJson();
  };
  if (RecordFile::Write(SavePath(), "[SaveManager] Error saving game: ", toJson) == Files::Outcome::Failed)
    return false;
  Log::Info("Game saved successfully to: {}", SavePath().string());
  Log::Info("=== Save Process Complete ===");
  return true;
}

std::optional<SaveData> SaveManager::LoadGame() {
  if (!HasExistingSave()) return std::nullopt;
  Log::Info("=== Starting Load Process ===");
  SaveData run;
  const bool loaded = RecordFile::Read(SavePath(), "Error loading game: ", [&run](const std::string& text) {
    Log::Info("Read save file contents: {}", text);
    run = SaveData::FromJson(text);
    const LevelManager* walk = LevelManager::TryGetInstance();  // the title screen has none
    // Where no board is live, a default LevelManager supplies the sizes to check against.
    run.CheckPlayable(walk ? walk->BoardSizes : LevelManager().BoardSizes);
  });
  if (!loaded) return std::nullopt;
  // Reached only once the file has been read and checked, so a rejected file hands over no wins
  // here.
  if (MacroSaveManager* progress = MacroSaveManager::TryGetInstance()) progress->Adopt(run.UnrecordedWins);

  Log::Info("=== Loaded Save Data ===");
  Log::Info("Loaded Tray: {}", run.SelectedTrayName);
  Log::Info("Loaded Difficulty: {}", NameOf(run.SelectedDifficulty));
  return run;
}

void SaveManager::LoadTiles(const SaveData& saveData) {
  Log::Info("=== Loading Tiles ===");
  MatchManager* match = MatchManager::TryGetInstance();
  if (!match) return Log::Warning("MatchManager.Instance is null, cannot load tiles");
  // This test comes before the clearing, so a record without tiles leaves the zones as they are.
  if (saveData.TileStates.empty()) return Log::Info("No tiles to load, skipping load.");

  ClearAllTiles(*match);
  // Each zone takes all of its tiles at once.
  std::map<const TileZone*, std::vector<const TileSaveState*>> arrivals;
  // The pointers refer into saveData, which outlives this call. Saved tiles A in the bag, B in the
  // tray and C in the bag give the bag A then C, and the tray B.
  for (const TileSaveState& state : saveData.TileStates)
    arrivals[&ZoneAt(*match, state.Location)].push_back(&state);
  for (const TileLocation location : kLocations) {
    TileZone& zone = ZoneAt(*match, location);
    // A zone without saved tiles gets an empty list here, so it is asked to add zero tiles.
    const std::vector<const TileSaveState*>& states = arrivals[&zone];
    zone.AddDraggables(states.size(), [&](size_t i) -> Tile& { return CreateTile(*match, *states[i]); });
  }
  Log::Info("=== Tiles Loaded ===");
}

}  // namespace odds
