/*
 * Applies the chosen pill and ends the visit. Either choice commits first, changes the run's
 * limits and the board, then sinks the hand that was not chosen; Finish waits for that hand to be
 * down.
 */
#include "run/events/Pills.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/ui/Button.h"
#include "match/GameManager.h"
#include "run/LevelManager.h"
#include "run/events/PillHand.h"

namespace odds {

void Pills::Connect() {
  BluePillButton->OnClick.Add(this, &Pills::TakeBluePill);
  RedPillButton->OnClick.Add(this, &Pills::TakeRedPill);
  BlueHand->TooltipTitle = "Blue Pill";
  BlueHand->TooltipBody = "Restart this board.\n\n-1 Word";
  RedHand->TooltipTitle = "Red Pill";
  RedHand->TooltipBody = "Skip to the next board.\n\n+3 Words\n+1 Blank";
}

void Pills::Setup() {
  QuestionMarkLevel::Setup();
  // The last visit left one hand withdrawn, so both are raised and made to answer the pointer
  // again.
  RedHand->Offer();
  BlueHand->Offer();
  SlideIn(Hands, *HandsEndPosition, *HandsStartPosition);
}

Tween Pills::Teardown() {
  QuestionMarkLevel::Teardown();
  return SlideOut(Hands, *HandsEndPosition);
}

void Pills::TakeBluePill() {
  Commit();
  GameManager& game = GameManager::Instance();
  // The limit never drops below one word: 5 becomes 4, but 1 stays 1.
  game.maxWords = std::max(game.maxWords - 1, 1);
  LevelManager& board = LevelManager::Instance();
  board.MovePlayerTo({0, 0}, /*instant=*/true);
  board.ShowBoardChoices();
  FinishByDropping(*RedHand);
}

void Pills::TakeRedPill() {
  Commit();
  GameManager& game = GameManager::Instance();
  game.maxWords = SaturatingAdd(game.maxWords, 3);
  game.MaxBlanks = SaturatingAdd(game.MaxBlanks, 1);
  // Only an edited save puts the pills on the last board, but the run must survive that too.
  LevelManager& board = LevelManager::Instance();
  // With three boards, index 1 moves on to 2, while index 2 stays where it is. The words and the
  // blank are granted either way.
  if (board.BoardIndex + 1 < std::ssize(board.BoardSizes)) {
    board.IncrementBoard();
    board.LoadCurrentBoardFromSaveDataAfterBoss();
  }
  FinishByDropping(*BlueHand);
}

// Takes half of ShowDuration, 0.125 seconds by default. Finish hangs on the completion of this
// tween, so anything that kills it early would leave the visit open with its buttons off.
void Pills::FinishByDropping(PillHand& otherHand) {
  otherHand.Withdraw(HandsEndPosition->LocalPosition().y, ShowDuration / 2)
      .Ease(ShowEase)
      .OnComplete(this, [this] { Finish(); });
}

}  // namespace odds
