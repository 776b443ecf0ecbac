/*
 * Builds the receipt for a won match and reveals it one line after another, with the collect
 * button last. The calls have an order: Reset clears the old receipt, AddLineItem runs once per
 * line and keeps the total current, and Initialize starts the reveal over the lines gathered so
 * far.
 */
#include "match/RoundWinPanel.h"

#include <fmt/format.h>

#include <span>
#include <utility>

#include "engine/Numbers.h"
#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"

namespace odds {

void RoundWinPanel::Reset() {
  // The reveal is stopped before the lines it animates are destroyed.
  _reveal.Kill();
  for (const Ref<EarningLineItem>& line : std::exchange(LineItems, {})) line->Owner().DestroyNow();
  CompleteButton->SetActive(false);
  // ShowButton fades up from this value.
  CompleteButton->Get<CanvasGroup>()->Alpha = 0;
  total = 0;
}

void RoundWinPanel::AddLineItem(int quantity, std::string name, int amount) {
  EarningLineItem& line = Instantiate(LineItemPrefab, LineItemParent);
  // Uses the count before this line is added, so with a start of 3 the first line gets index 3 and
  // the third gets 5.
  line.Owner().SetSiblingIndex(StartSiblingIndex + static_cast<int>(LineItems.size()));
  line.Initialize(quantity, std::move(name), amount);
  LineItems.emplace_back(line);

  // The total row and the button text are rewritten for each line, so they are right whichever
  // line comes last.
  total = SaturatingAdd(total, amount);
  Total->Initialize(EarningLineItemData::kNoQuantity, "TOTAL", total);
  CompleteButtonText->Text = fmt::format("Collect ${}", total);
}

void RoundWinPanel::Initialize() {
  Title->Text = "Round Cleared!";
  _reveal = Sequence();
  for (const Ref<EarningLineItem>& line : LineItems) _reveal.Append(line->Show()).AppendInterval(0.05f);
  _reveal.Append(Total->Show()).AppendInterval(0.2f).AppendCallback(this, [this] { ShowButton(); });
}

void RoundWinPanel::Update() {
  if (std::exchange(DebugShow, false)) ShowSample(4);
  if (std::exchange(DebugShowSmall, false)) ShowSample(3);
}

void RoundWinPanel::ShowButton() {
  CompleteButton->SetActive(true);
  FadeGroup(CompleteButton->Get<CanvasGroup>(), 1, 0.15f);
}

// The sample has four entries, so lines must not exceed 4. Three lines add up to 10, four to 20.
void RoundWinPanel::ShowSample(int lines) {
  const EarningLineItemData sample[] = {{.Name = "Earnings", .Amount = 3},
                                        {.Quantity = 2, .Name = "Unused Words", .Amount = 2},
                                        {.Name = "Interest", .Amount = 5},
                                        {.Name = "Contract Payout", .Amount = 10}};
  Reset();
  for (const auto& line : std::span(sample, lines)) AddLineItem(line.Quantity, line.Name, line.Amount);
  Initialize();
}

}  // namespace odds
