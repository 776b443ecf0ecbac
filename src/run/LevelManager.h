// The walk across the boards: offers the next cells, moves the token, starts the stage that a cell holds and
// takes the board back when that stage is done.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/time/Tween.h"
#include "words/Singleton.h"

namespace odds {

class Board;
class Label;
class MatchManager;
class PlayerTile;
class QuestionMarkLevel;
class ShopManager;
class Slot;
struct SaveData;
struct SlotData;

class LevelManager : public Singleton<LevelManager> {
 public:
  // The kind of a cell. Saved by number.
  enum class Type { Start, Enemy, Elite, LevelBoss, Random, Shop };
  enum class Direction { Up, Right };

  // Cells are on offer. They may be so under a shop or an event: see IsBoardInView.
  bool IsActive = false;
  std::vector<int> BoardSizes{4, 4, 4, 4};
  Ref<Slot> CurrentSlot;
  int BoardIndex = 0;
  Vec2Int PlayerCoordinates{};  // row, column
  Event<> OnSlotSelected;
  Event<> OnBoardStateActive;
  Event<> OnMatchStateActive;
  Event<> OnShopStateActive;
  Event<> OnRandomEventStateActive;
  Ref<class Board> Board;
  Ref<class PlayerTile> PlayerTile;
  Ref<class MatchManager> MatchManager;
  Ref<class ShopManager> ShopManager;
  Ref<Object> HelperCanvas;
  Ref<Label> BoardTitle;
  bool CanChooseSlot = true;

  int BoardSize() const { return BoardSizes.at(BoardIndex); }
  std::string Title() const;  // "Board 2 of 4"
  int CalculateDistance(int row, int column) const;
  int Distance() const { return CalculateDistance(PlayerCoordinates.x, PlayerCoordinates.y); }
  uint64_t RoundTarget() const;
  bool IsGameWinningRound() const;
  bool IsBossRound() const;
  bool IsLevelBossRound() const;
  bool IsValidPosition(Vec2Int position) const;
  // The board is the stage in view and takes a move: no hop, match, shop, reward, event or replay is under
  // way, and the run is not over.
  bool IsBoardInView() const;
  // The cell one step from the token, or null at the board's edge.
  Slot* NextSlot(Direction direction) const;

  void FlashPossibleMoves();
  void StopFlashingPossibleMoves();
  void ShowBoardChoices();
  void OnLevelSelected(Slot& slot);
  // Opens the cell that the token stands on again: locks the board at once and starts its stage a moment later.
  void Replay(Slot& slot);
  Tween MovePlayerTo(Vec2Int position, bool instant);

  void GenerateBoardFromSaveData(const SaveData& saveData);
  // Builds the saved run's current board and offers the cells next to the token.
  void ResumeFromSaveData(const SaveData& saveData);
  void IncrementBoard();
  void LoadCurrentBoardFromSaveDataAfterBoss();

 protected:
  void Start() override;
  void Update() override;

 private:
  void SelectSlotInDirection(Direction direction);
  void RestoreSlot(const SlotData& saved);
  void OpenBoardAt(Vec2Int position);

  void Arrive(Slot& slot);
  void EnterEvent(const Slot& slot);
  void StartMatch(const Slot& slot);
  void StartEvent(QuestionMarkLevel& event);
  void StartShop();
  void OnMatchCompleted();
  void OnShopCompleted();
  void OnEventCompleted();
  void ReturnToBoard();

  bool _awayFromBoard = false;
  Ref<QuestionMarkLevel> _runningEvent;
};

std::string_view NameOf(LevelManager::Type type);

}  // namespace odds
