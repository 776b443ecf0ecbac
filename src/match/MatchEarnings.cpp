// What a won match pays, and its collection.
#include "engine/Numbers.h"
#include "engine/ui/Button.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/RoundWinPanel.h"
#include "presentation/HapticManager.h"
#include "presentation/Transitioner.h"

namespace odds {
namespace {

constexpr int kBaseEarnings = 3;
constexpr int kMostMoneyEarningInterest = 25;

}  // namespace

std::vector<EarningLineItemData> MatchManager::ComputeRoundRewards() const {
  const GameManager& game = GameManager::Instance();
  const int unusedWords = game.maxWords - CurrentWords;
  // The unused words line is there even at zero. With 4 words allowed, 1 played and a reward of 1
  // each, it pays 3.
  std::vector<EarningLineItemData> lines = {
      {.Name = "Earnings", .Amount = kBaseEarnings},
      {.Quantity = unusedWords,
       .Name = "Unused Words",
       .Amount = SaturatingMultiply(unusedWords, game.rewardPerExtraWord)}};
  // Whole fives only, capped: 23 money counts as 4 fives, and 40 counts as 25, so 5. Money below
  // zero gives zero or less, which the next line drops.
  const int interest = game.interestPerFive * (std::min(game.Money, kMostMoneyEarningInterest) / 5);
  if (interest >= 1) lines.push_back({.Name = "Interest", .Amount = interest});
  return lines;
}

void MatchManager::HandleWinRound() {
  InMatch = false;
  OnMatchEnd.Raise();
  HapticManager::Pulse(HapticType::MediumImpact);
  ClearBossRule();
  ClearAllDebuffs();  // a loaded tile has none, so a saved one must not either

  RoundWinPanel& panel = RoundWinPanel::Instance();
  panel.Reset();
  for (const EarningLineItemData& line : ComputeRoundRewards()) {
    panel.AddLineItem(line.Quantity, line.Name, line.Amount);
  }
  // The amount is the total of the lines so far, so a signed contract pays them all again: 10
  // becomes 20.
  if (IsBankContractSigned) panel.AddLineItem(EarningLineItemData::kNoQuantity, "Contract Payout", panel.total);
  Transitioner::Instance().ShowMatchWin().OnComplete(&panel, [&panel] { panel.Initialize(); });

  CollectRewardsButton->Interactable = true;
  // The button is used again after each won match; without this, an earlier match's handler would
  // pay its total as well.
  CollectRewardsButton->OnClick.Remove(this);
  CollectRewardsButton->OnClick.Add(this, [this, total = panel.total] { CollectEarnings(total); });
}

void MatchManager::CollectEarnings(int total) {
  // Switched off before paying, so a second click cannot collect twice.
  CollectRewardsButton->Interactable = false;
  GameManager::Instance().ModMoney(total);
  HapticManager::Pulse(HapticType::LightImpact);
  Transitioner::Instance().HideMatch();
  LevelCompleted.Raise();
}

}  // namespace odds
