// What a run save must hold to be played. An unknown item, edition, enhancement, event, boss or tier passes:
// each has a fallback.
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "items/TrayDB.h"
#include "run/SaveData.h"
#include "words/Letters.h"

namespace odds {
namespace {

using CellType = LevelManager::Type;

// No run counts anything this far, and below it no count can overflow.
constexpr int kLargestCount = 1'000'000;

// The fault is a clause without a full stop, since it is set into the middle of the sentence.
void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(fmt::format("The saved run cannot be played: {}.", fault));
}

// Both ends count as inside. It serves enumerations as well, because the JSON reader casts a
// stored number to one without asking whether such an enumerator exists.
template <class T>
bool IsWithin(T value, T lowest, T highest) {
  return value >= lowest && value <= highest;
}

bool IsCount(int value) { return IsWithin(value, 0, kLargestCount); }

bool IsOnBoard(Vec2Int place, int size) {
  return IsWithin(place.x, 0, size - 1) && IsWithin(place.y, 0, size - 1);
}

// Cells may come in any order, and one that is absent is no fault unless it is the far corner.
// That corner must hold an unbeaten boss, as it is the way to the next board.
void CheckBoard(const BoardData& board, int size, bool isLast) {
  // The far corner: (3, 3) on a board of size 4.
  const Vec2Int corner(size - 1);
  bool hasBoss = false;
  for (const SlotData& cell : board.BoardSlots) {
    const Vec2Int place(cell.Row, cell.Column);
    Require(IsOnBoard(place, size), "a cell lies off its board");
    Require(IsWithin(cell.Type, CellType::Start, CellType::Shop), "a cell is of no known kind");
    if (place == corner) {
      Require(cell.Type == CellType::LevelBoss && !cell.IsCompleted, "a board has no way out");
      hasBoss = true;
    } else {
      // A boss elsewhere is allowed on the earlier boards, where there is still a board to go on
      // to.
      Require(cell.Type != CellType::LevelBoss || !isLast, "a boss leads past the last board");
    }
  }
  Require(hasBoss, "a board has no boss cell");
  Require(IsOnBoard(board.PlayerCoordinates.ToVector2Int(), size), "the token is off its board");
}

void CheckBoards(const SaveData& run, std::span<const int> sizes) {
  const int count = static_cast<int>(sizes.size());
  // Must come before the loop, which indexes Boards by the number of sizes. Surplus boards pass
  // and are not looked at.
  Require(std::ssize(run.Boards) >= count, "boards are missing");
  Require(IsWithin(run.CurrentBoardIndex, 0, count - 1), "there is no such board");
  for (int index = 0; index < count; ++index) CheckBoard(run.Boards[index], sizes[index], index == count - 1);

  // Only the current board's token is held to this; on the other boards it may stand in the far
  // corner.
  const Vec2Int token = run.Boards[run.CurrentBoardIndex].PlayerCoordinates.ToVector2Int();
  Require(token != Vec2Int(sizes[run.CurrentBoardIndex] - 1), "the token has no move left");
}

void CheckTile(const TileSaveState& tile) {
  Require(Letters::POINT_VALUES.contains(tile.Letter), "a tile has no letter");
  Require(IsWithin(tile.Location, TileLocation::Bag, TileLocation::Field), "a tile lies nowhere");
}

void CheckItem(const ItemSaveState& item) {
  Require(IsWithin(item.Rarity, RarityLevel::None, RarityLevel::Boss), "an item has an unknown rarity");
}

// The one list of counts for both checking and capping, so a count added here gets both. The run
// is taken as auto& because CheckCounts passes a const one and CapCounts changes it.
void ForEachCount(auto& run, auto visit) {
  auto& statistics = run.EndRoundData;
  for (auto* count : {&run.MaxWords, &run.NumFreeRerolls, &run.BallUseCount, &statistics.KnickKnacksBought,
                      &statistics.StickersBought, &statistics.EventsVisited}) {
    visit(*count);
  }
  std::ranges::for_each(run.WordLengthPlayCount.values, visit);
  std::ranges::for_each(run.WordPlayedCount.values, visit);
}

void CheckCounts(const SaveData& run) {
  // Stricter than the general check below, which would let 0 through.
  Require(run.MaxWords >= 1, "a match allows no word");
  // Unlike the other counts this one may be negative, so it is kept out of ForEachCount.
  Require(IsWithin(run.MaxBlanks, -kLargestCount, kLargestCount), "the blanks are out of range");
  ForEachCount(run, [](int count) { Require(IsCount(count), "a count is out of range"); });
  // These throw if a key is repeated or has no value.
  run.WordLengthPlayCount.ToDictionary();
  run.WordPlayedCount.ToDictionary();
  const auto levels = run.WordLengthLevels.ToDictionary();
  for (const auto& [length, entry] : levels) {
    // The length is stored twice, as the key and inside the entry, and both must agree: key 5 with
    // an entry of length 4 is refused.
    Require(entry.length == length && WordLengthSettings::IsInTable(length, entry.level),
            "a word length's level is out of range");
  }
  // Without its level, every word of that length would score nothing.
  for (int length = 1; length <= WordLengthSettings::kLongestWord; ++length)
    Require(levels.contains(length), "a word length has no level");
}

}  // namespace

// A count of 1,000,007 becomes 1,000,000. MaxBlanks is held at both ends because it may lie below
// zero.
void SaveData::CapCounts() {
  ForEachCount(*this, [](int& count) { count = std::min(count, kLargestCount); });
  MaxBlanks = std::clamp(MaxBlanks, -kLargestCount, kLargestCount);
}

// Stops at the first fault, since Require throws, and changes nothing in the run.
void SaveData::CheckPlayable(std::span<const int> boardSizes) const {
  Require(TrayDB::Instance().IndexOf(SelectedTrayName).has_value(), "its tray is unknown");
  CheckBoards(*this, boardSizes);
  CheckCounts(*this);
  for (const TileSaveState& tile : TileStates) CheckTile(tile);
  for (const ItemSaveState& item : PersistentItemStates) CheckItem(item);
  for (const ItemSaveState& item : ConsumableItemStates) CheckItem(item);
}

}  // namespace odds
