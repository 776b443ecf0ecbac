/*
 * Copies the current word length levels into a fixed set of rows, then opens the page. The rows
 * are filled only in SetAll, so a level that changes while the page is open needs another call.
 */
#include "menus/PoolBallReference.h"

#include <fmt/core.h>

#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "match/GameManager.h"
#include "presentation/ScreenOverlay.h"

namespace odds {

void PoolBallReferenceRow::Set(int level, int baseValue, int mult) {
  LevelText->Text = fmt::format("Lvl {}", level);
  BaseText->Text = std::to_string(baseValue);
  MultText->Text = std::to_string(mult);
}

void PoolBallReference::Start() { BackButton->OnClick.Add(this, &PoolBallReference::Hide); }

void PoolBallReference::Show() {
  SetAll();
  ReferenceScreen->Show();
}

void PoolBallReference::Hide() { ReferenceScreen->Hide(); }

void PoolBallReference::SetAll() {
  for (const auto& [length, word] : GameManager::Instance().WordLengthLevels) {
    // Lengths outside 1 to 7 have no ball and are passed over.
    if (length >= 1 && length <= kLongestWord) SetLevel(length, word.level, word.Points(), word.Multiplier());
  }
}

// Balls count from 1, so ball 3 fills Rows[2]. A number without a row, such as 0, makes at()
// throw.
void PoolBallReference::SetLevel(int ballNumber, int level, int baseValue, int mult) {
  Rows.at(ballNumber - 1)->Set(level, baseValue, mult);
}

}  // namespace odds
