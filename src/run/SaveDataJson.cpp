// The layout of the run save's file.
#include "run/RecordJson.h"
#include "run/SaveData.h"

namespace odds {

// The templates of RecordJson find these functions through the namespace of their argument, so
// they must stay in odds. The quoted names are the keys in the file: if one is renamed, the value
// in an existing save is passed over without an error and the member keeps its default.
static void Members(WordLengthLevel& entry, auto&& member) {
  member("length", entry.length);
  member("level", entry.level);
}

static void Members(EndRound::Data& statistics, auto&& member) {
  member("BestWord", statistics.BestWord);
  member("BestWordPoints", statistics.BestWordPoints);
  member("KnickKnacksBought", statistics.KnickKnacksBought);
  member("StickersBought", statistics.StickersBought);
  member("MostPlayedWordLength", statistics.MostPlayedWordLength);
  member("MostPlayedWordLengthLevel", statistics.MostPlayedWordLengthLevel);
  member("EventsVisited", statistics.EventsVisited);
  member("MoneySpent", statistics.MoneySpent);
  member("FurthestLevel", statistics.FurthestLevel);
}

static void Members(Vector2IntData& point, auto&& member) {
  member("x", point.x);
  member("y", point.y);
}

// Type and BossType are written as numbers, so reordering their enumerators would change what
// existing saves mean.
static void Members(SlotData& cell, auto&& member) {
  member("Type", cell.Type);
  member("IsCompleted", cell.IsCompleted);
  member("Row", cell.Row);
  member("Column", cell.Column);
  member("BossType", cell.BossType);
  member("RandomEventName", cell.RandomEventName);
}

static void Members(BoardData& board, auto&& member) {
  member("BoardIndex", board.BoardIndex);
  member("PlayerCoordinates", board.PlayerCoordinates);
  member("BoardSlots", board.BoardSlots);
}

static void Members(CustomDataEntry& entry, auto&& member) {
  member("key", entry.key);
  member("value", entry.value);
}

static void Members(ItemSaveState& item, auto&& member) {
  member("Name", item.Name);
  member("EditionType", item.EditionType);
  member("Rarity", item.Rarity);
  member("SerializedCustomData", item.SerializedCustomData);
}

// Letter is stored as its character code, 'A' as 65, and Location by its position in the
// enumeration, so a tile on the Field is 3.
static void Members(TileSaveState& tile, auto&& member) {
  member("Letter", tile.Letter);
  member("Points", tile.Points);
  member("Mult", tile.Mult);
  member("TimesMult", tile.TimesMult);
  member("IsDebuffed", tile.IsDebuffed);
  member("EnhancementType", tile.EnhancementType);
  member("Location", tile.Location);
}

static void Members(SaveData& run, auto&& member) {
  member("SaveVersion", run.SaveVersion);
  member("Money", run.Money);
  member("BallUseCount", run.BallUseCount);
  // A dictionary becomes an object with two parallel lists: 5 played twice gives keys [5] and
  // values [2].
  member("WordLengthPlayCount", run.WordLengthPlayCount);
  member("WordLengthLevels", run.WordLengthLevels);
  member("GuaranteeMostPlayedPoolBall", run.GuaranteeMostPlayedPoolBall);
  member("EndRoundData", run.EndRoundData);
  member("Boards", run.Boards);
  member("PersistentItemStates", run.PersistentItemStates);
  member("ConsumableItemStates", run.ConsumableItemStates);
  member("WordPlayedCount", run.WordPlayedCount);
  member("TileStates", run.TileStates);
  member("IsTutorialRun", run.IsTutorialRun);
  member("IsBankContractSigned", run.IsBankContractSigned);
  member("LastSaveTime", run.LastSaveTime);
  member("CurrentBoardIndex", run.CurrentBoardIndex);
  member("MaxBlanks", run.MaxBlanks);
  member("NumFreeRerolls", run.NumFreeRerolls);
  member("MaxWords", run.MaxWords);
  member("SelectedTrayName", run.SelectedTrayName);
  member("SelectedDifficulty", run.SelectedDifficulty);
  // A save without this entry loads with an empty list.
  member("UnrecordedWins", run.UnrecordedWins);
}

// Checks only the form. Money of 2.5 throws here, but a tile Location of 9 is read and is left for
// CheckPlayable to refuse.
SaveData SaveData::FromJson(std::string_view text) { return RecordJson::Read<SaveData>(text); }

// Write takes its record by value, so the whole run is copied. Members needs a reference it could
// change, which this const run cannot give.
std::string SaveData::ToJson() const { return RecordJson::Write(*this); }

}  // namespace odds
