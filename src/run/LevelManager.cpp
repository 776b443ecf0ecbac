/*
 * Runs the loop of a board walk: the cells next to the token are offered, a chosen one locks the
 * board while the token hops, and the arrival decides which stage starts. Match, shop and event
 * report back through LevelCompleted listeners. A shop or event leads back to the board, while a
 * match leads to the shop unless it wins the run. IsActive says that cells are on offer, and
 * _awayFromBoard refuses moves while another stage is in view, so the two can be true together.
 */
#include "run/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/draw/Label.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Tween.h"
#include "items/BossDB.h"
#include "items/DifficultyDB.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/Transitioner.h"
#include "run/Board.h"
#include "run/PlayerTile.h"
#include "run/SaveData.h"
#include "run/Slot.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"
#include "run/shop/ShopManager.h"

namespace odds {
namespace {

constexpr float kReplayDelay = 0.1f;
constexpr int kLastHintedDistance = 2;

}  // namespace

std::string_view NameOf(LevelManager::Type type) {
  static constexpr std::array kNames{"Start", "Enemy", "Elite", "LevelBoss", "Random", "Shop"};
  // The names follow the order of the enum, and a number outside it makes at() throw.
  return kNames.at(static_cast<size_t>(type));
}

std::string LevelManager::Title() const { return fmt::format("Board {} of 4", BoardIndex + 1); }

int LevelManager::CalculateDistance(int row, int column) const {
  int distance = row + column;
  // Crossing a board of size n from corner to corner takes 2n - 2 steps. With boards of size 4,
  // row 2, column 1 of the second board is 3 + 6 = 9. The first cell of a board has the same
  // distance as the last corner of the board before.
  for (int earlier = 0; earlier < BoardIndex; ++earlier) distance += 2 * BoardSizes.at(earlier) - 2;
  return distance;
}

uint64_t LevelManager::RoundTarget() const { return DifficultyDB::Instance().GetRoundTarget(Distance()); }

bool LevelManager::IsGameWinningRound() const {
  // The one-argument Vec2Int stands for the far corner, so with four boards of size 4 this is row
  // 3, column 3 of the board with index 3.
  return BoardIndex == std::ssize(BoardSizes) - 1 && PlayerCoordinates == Vec2Int(BoardSizes.back() - 1);
}

bool LevelManager::IsBossRound() const { return CurrentSlot && CurrentSlot->IsBossSlot(); }

bool LevelManager::IsLevelBossRound() const { return CurrentSlot && CurrentSlot->Type == Type::LevelBoss; }

bool LevelManager::IsValidPosition(Vec2Int position) const {
  return position.x < Board->Rows && position.y < Board->Columns;
}

bool LevelManager::IsBoardInView() const {
  return !_awayFromBoard && !Transitioner::Instance().IsShowingRewards() &&
         !GameManager::Instance().HasRunEnded();
}

Slot* LevelManager::NextSlot(Direction direction) const {
  // The x of a coordinate is the row, so a step up adds to x and a step right adds to y.
  const Vec2Int next = PlayerCoordinates + (direction == Direction::Up ? Vec2Int(1, 0) : Vec2Int(0, 1));
  return Board->GetSlot(next.x, next.y);
}

void LevelManager::FlashPossibleMoves() {
  OnBoardStateActive.Raise();
  IsActive = true;

  std::vector<Slot*> candidates{NextSlot(Direction::Right), NextSlot(Direction::Up)};
  // Must come before the test below, which would otherwise call IsSpent on a null slot. In the far
  // corner both candidates go; all_of is then true for the empty list, but the loop has nothing to
  // show.
  std::erase(candidates, nullptr);
  // A player who was sent back to the start can be walled in by spent cells, and may then cross them.
  const bool walledIn = std::ranges::all_of(candidates, &Slot::IsSpent);
  for (Slot* slot : candidates) {
    if (walledIn) {
      slot->ShowCrossable();
    } else {
      slot->ShowClickable();
    }
    slot->OnSlotSelect.Add(this, &LevelManager::OnLevelSelected);
  }
}

void LevelManager::StopFlashingPossibleMoves() {
  for (Slot* slot : Board->Slots) slot->HideClickable();
}

void LevelManager::ShowBoardChoices() {
  StopFlashingPossibleMoves();
  FlashPossibleMoves();
  // The helper stays only on the first board, up to distance 2; the first offer made at distance 3
  // hides it.
  if (BoardIndex > 0 || Distance() > kLastHintedDistance) HelperCanvas->SetActive(false);
}

void LevelManager::OnLevelSelected(Slot& slot) {
  // Clicks and arrow keys both end up here, so this guard covers them alike.
  if (!CanChooseSlot || !IsBoardInView()) return;
  OnSlotSelected.Raise();
  IsActive = false;
  // Set before the hop begins, so a second choice made during the hop is refused above.
  _awayFromBoard = true;

  // Has to precede MovePlayerTo, which overwrites PlayerCoordinates at once; afterwards this would
  // mark the destination as complete.
  Board->GetSlot(PlayerCoordinates.x, PlayerCoordinates.y)->MarkComplete();
  CurrentSlot = slot;
  GameManager::Instance().EndRoundData.FurthestLevel = Distance();
  MovePlayerTo({slot.Row, slot.Column}, /*instant=*/false).OnComplete(&slot, [this, &slot] { Arrive(slot); });
  StopFlashingPossibleMoves();
}

void LevelManager::Replay(Slot& slot) {
  IsActive = false;
  _awayFromBoard = true;
  StopFlashingPossibleMoves();
  slot.MarkIncomplete();
  CurrentSlot = slot;
  DelayedCall(&slot, kReplayDelay, [this, &slot] {
    // Calls StartEvent directly and not EnterEvent, so a replayed event is not added to
    // EventsVisited a second time.
    if (!slot.QuestionMarkLevel) return StartMatch(slot);
    slot.QuestionMarkLevel->Reset();
    StartEvent(*slot.QuestionMarkLevel);
  });
}

Tween LevelManager::MovePlayerTo(Vec2Int position, bool instant) {
  PlayerCoordinates = position;
  const Slot* target = Board->GetSlot(position.x, position.y);
  if (!target) return {};
  // An instant move marks the target as occupied here. For a hop every cell is cleared, and Arrive
  // marks the target once the token has landed.
  for (Slot* slot : Board->Slots) slot->SetOccupied(instant && slot == target);
  return PlayerTile->MoveTo(target->Position(), instant);
}

void LevelManager::GenerateBoardFromSaveData(const SaveData& saveData) {
  Log::Info("Loading board index: {}", BoardIndex);
  if (BoardIndex < 0 || BoardIndex >= std::ssize(saveData.Boards)) {
    return Log::Error("Invalid board index {} for save data", BoardIndex);
  }
  Board->Initialize(BoardSize(), BoardSize());
  BoardTitle->Text = Title();

  const BoardData& saved = saveData.Boards[BoardIndex];
  Log::Info("Loading board {} with {} slots", saved.BoardIndex, saved.BoardSlots.size());
  for (const SlotData& cell : saved.BoardSlots) RestoreSlot(cell);
}

void LevelManager::ResumeFromSaveData(const SaveData& saveData) {
  BoardIndex = saveData.CurrentBoardIndex;
  GenerateBoardFromSaveData(saveData);
  OpenBoardAt(saveData.Boards.at(BoardIndex).PlayerCoordinates.ToVector2Int());
}

void LevelManager::IncrementBoard() {
  ++BoardIndex;
  BoardTitle->Text = Title();
}

void LevelManager::LoadCurrentBoardFromSaveDataAfterBoss() {
  Board->Clear();
  const auto run = GameManager::Instance().CurrentSaveData;
  if (!run) return Log::Error("No current save data available while loading board.");
  if (BoardIndex < 0 || BoardIndex >= std::ssize(run->Boards)) {
    return Log::Error("BoardIndex {} out of range in save data.", BoardIndex);
  }
  run->CurrentBoardIndex = BoardIndex;
  GenerateBoardFromSaveData(*run);
  // A new board begins at its first cell, whereas ResumeFromSaveData puts the token back where the
  // save has it.
  OpenBoardAt({0, 0});
}

void LevelManager::Start() {
  HelperCanvas->SetActive(true);
  MatchManager->LevelCompleted.Add(this, &LevelManager::OnMatchCompleted);
  ShopManager->LevelCompleted.Add(this, &LevelManager::OnShopCompleted);
}

void LevelManager::Update() {
  if (!IsActive || ScreenOverlay::AnyOpen()) return;
  if (Input::KeyDown(Key::Up)) {
    SelectSlotInDirection(Direction::Up);
  } else if (Input::KeyDown(Key::Right)) {
    SelectSlotInDirection(Direction::Right);
  }
}

void LevelManager::SelectSlotInDirection(Direction direction) {
  // NextSlot gives null at the edge, and a neighbour that is not clickable at the moment is
  // ignored.
  if (Slot* slot = NextSlot(direction); slot && slot->IsClickable) OnLevelSelected(*slot);
}

void LevelManager::RestoreSlot(const SlotData& saved) {
  Slot* slot = Board->GetSlot(saved.Row, saved.Column);
  if (!slot) return Log::Error("Slot at (Row={}, Column={}) is null!", saved.Row, saved.Column);

  slot->Set(saved.Type);
  slot->IsComplete = saved.IsCompleted;
  if (saved.IsCompleted) slot->MarkComplete();
  if (saved.Type == Type::LevelBoss && saved.BossType != BossType::None) {
    slot->Boss = BossDB::GetBossByType(saved.BossType);
  }
  if (saved.Type == Type::Random && !saved.RandomEventName.empty()) {
    QuestionMarkLevel* event = RandomEventDB::Instance().GetEventByName(saved.RandomEventName);
    if (!event) Log::Error("Could not find random event with name: {}", saved.RandomEventName);
    // A name that is not found is logged and leaves the cell with a null event; EnterEvent later
    // sends the player back to the board from such a cell.
    slot->SetRandomEvent(event);
  }
}

void LevelManager::OpenBoardAt(Vec2Int position) {
  CurrentSlot = Board->GetSlot(position.x, position.y);
  MovePlayerTo(position, /*instant=*/true);
  IsActive = true;
  FlashPossibleMoves();
  OnBoardStateActive.Raise();
}

void LevelManager::Arrive(Slot& slot) {
  slot.SetOccupied(true);
  // Tested before the kind of the cell, so crossing a spent match, event or shop cell starts
  // nothing.
  if (slot.IsSpent() || slot.Type == Type::Start) {
    ReturnToBoard();
  } else if (slot.IsMatchSlot()) {
    StartMatch(slot);
  } else if (slot.Type == Type::Random) {
    EnterEvent(slot);
  } else {
    StartShop();
    OnShopStateActive.Raise();
  }
}

void LevelManager::EnterEvent(const Slot& slot) {
  if (!slot.QuestionMarkLevel) {
    Log::Error("No random event found");
    return ReturnToBoard();
  }
  ++GameManager::Instance().EndRoundData.EventsVisited;
  StartEvent(*slot.QuestionMarkLevel);
}

void LevelManager::StartMatch(const Slot& slot) {
  Transitioner::Instance().ShowMatchStart();
  // Assigned for every match, before Setup, so the boss of an earlier match is overwritten.
  MatchManager->CurrentBoss = slot.Boss;
  MatchManager->Setup();
  OnMatchStateActive.Raise();
}

void LevelManager::StartEvent(QuestionMarkLevel& event) {
  // Stored before the listener is added and Setup runs, because OnEventCompleted dereferences it.
  _runningEvent = event;
  event.LevelCompleted.Add(this, &LevelManager::OnEventCompleted);
  Transitioner::Instance().ShowRandomEvent(event);
  event.Setup();
  OnRandomEventStateActive.Raise();
}

void LevelManager::StartShop() {
  // After a level boss, OpenBoardAt has already put the next board's cells on offer beneath the
  // shop. This flag is what makes IsBoardInView refuse them until the shop is done.
  _awayFromBoard = true;
  Transitioner::Instance().ShowShop();
  ShopManager->Setup();
}

void LevelManager::OnMatchCompleted() {
  MatchManager->Teardown();
  // The win is checked first because it reads BoardIndex and PlayerCoordinates, which the steps
  // below change. If the last corner holds a level boss, going on would also push BoardIndex past
  // the final board.
  if (IsGameWinningRound()) return GameManager::Instance().HandleWinGame();
  if (IsLevelBossRound()) {
    IncrementBoard();
    LoadCurrentBoardFromSaveDataAfterBoss();
  }
  StartShop();
}

void LevelManager::OnShopCompleted() {
  ShopManager->Teardown();
  Transitioner::Instance().HideShop();
  ReturnToBoard();
}

// The listener lasts for one visit, so an event completes once however it was entered.
void LevelManager::OnEventCompleted() {
  // Takes the event out and empties the member in one step, so nothing keeps pointing at it after
  // the visit.
  QuestionMarkLevel& event = *std::exchange(_runningEvent, {});
  event.LevelCompleted.Remove(this);
  event.Teardown();
  Transitioner::Instance().HideRandomEvent();
  ReturnToBoard();
}

void LevelManager::ReturnToBoard() {
  _awayFromBoard = false;
  ShowBoardChoices();
}

}  // namespace odds
