/*
 * Draws the score as a growing bar with its value and target as text. Initialize sets both numbers
 * and SetValue changes only the score; each then updates the text and has AnimateBar turn the
 * ratio into a width, which SetWidth applies step by step.
 */
#include "match/ProgressBar.h"

#include <utility>

#include "engine/Numbers.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "presentation/Juice/FancyText.h"

namespace odds {

void ProgressBar::Initialize(uint64_t value, uint64_t max) {
  Value = value;
  Max = max;
  UpdateValueText(/*animate=*/false);
  MaxText->SetText(Grouped(max), FancyText::TextEffect::CountUp);
  AnimateBar();
}

void ProgressBar::SetValue(uint64_t value) {
  Value = value;
  UpdateValueText(/*animate=*/true);
  AnimateBar();
}

void ProgressBar::ShowBossVisuals() {
  Background->Tint = Color::Bytes(57, 0, 17);
  Bar->Tint = Color::Bytes(216, 55, 103);
}

void ProgressBar::ShowRegularVisuals() {
  Background->Tint = Color::Bytes(18, 55, 31);
  Bar->Tint = Color::Bytes(9, 215, 79);
}

void ProgressBar::Update() {
  if (std::exchange(DebugInitialize, false)) Initialize(DebugValue, DebugMax);
  if (std::exchange(DebugSetValue, false)) SetValue(DebugValue);
}

void ProgressBar::UpdateValueText(bool animate) {
  // A score of zero is shown as no text at all.
  const std::string text = Value == 0 ? "" : Grouped(Value);
  Log::Info("Updating value text: {}, value: {}", text, Value);
  ValueText->SetText(text, animate ? FancyText::TextEffect::CountUp : FancyText::TextEffect::None);
}

void ProgressBar::AnimateBar() {
  // A target of zero counts as reached, which also avoids dividing by it. Progress may pass 1;
  // only the width is clamped. With the default widths, 50 of 200 gives 0.64 + 0.25 * 12.81, about
  // 3.84.
  Progress = Max == 0 ? 1 : static_cast<float>(Value) / static_cast<float>(Max);
  const float width = Lerp(MinWidth, MaxWidth, Clamp01(Progress));
  // Starts from the width now drawn, so a score that arrives during an animation doesn't make the
  // bar jump back.
  Animate(this, Bar->DrawnSize().x, width, Duration, [this](float step) { SetWidth(step); }).Ease(Ease);
}

void ProgressBar::SetWidth(float width) {
  Bar->Size = Vec2(width, Bar->DrawnSize().y);
  // Centring the bar at half its width keeps its left edge at the parent's origin.
  Bar->SetLocalPosition({width / 2, 0});
  Mask->SetLocalScale({width - 0.1f, 1});
}

}  // namespace odds
