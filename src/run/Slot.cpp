/*
 * A cell's look follows from its type, whether it is complete and whether it is on offer, and the
 * colours that these call for are set in Paint. Setting a type repaints the cell and picks its
 * icon; offering it starts a pulse over that paint, and withdrawing the offer restores the plain
 * or completed look. Mouse and touch come in by separate paths, but both end in OnSlotSelect or a
 * tooltip. The per-frame update only pauses and resumes the pulse.
 */
#include "run/Slot.h"

#include <string>
#include <utility>

#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/time/Animate.h"
#include "items/Boss.h"
#include "items/DifficultyDB.h"
#include "match/GameManager.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/TooltipManager.h"
#include "presentation/TouchHandler.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {
namespace {

using CellType = LevelManager::Type;

constexpr float kFlashAlpha = 0.75f;

// On mobile the TouchHandler callbacks set in Start do this work, so the pointer path stands back
// and one tap is not handled twice.
bool TakesMouse() { return !GameManager::Instance().IsMobile && !ScreenOverlay::AnyOpen(); }

}  // namespace

Color Slot::GetColor() const {
  switch (Type) {
    case CellType::Start: return DefaultCompleteColor;
    case CellType::Enemy: return EnemyColor;
    case CellType::Elite: return BossColor;
    case CellType::LevelBoss: return LevelBossColor;
    case CellType::Random: return RandomColor;
    case CellType::Shop: return ShopColor;
  }
  return DefaultColor;
}

// Row and Column must be set first, because the target is worked out from the cell's distance.
void Slot::Set(CellType type) {
  SetType(type);
  if (!IsMatchSlot()) return;
  SetPoints(DifficultyDB::Instance().GetRoundTarget(LevelManager::Instance().CalculateDistance(Row, Column)));
}

void Slot::SetType(CellType type) {
  Type = type;
  // An event is kept when the type stays Random, which lets MarkIncomplete call SetType without
  // losing it.
  if (type != CellType::Random) QuestionMarkLevel = nullptr;
  Paint(/*asComplete=*/false);
  // KindIcon is null for a start or plain match cell, which turns every icon off.
  for (SpriteRenderer* icon : Icons) icon->SetEnabled(icon == KindIcon());
  PointsText->SetEnabled(IsMatchSlot());
  PointsText->SetLocalPosition(IsBossSlot() ? PointsBelowIconOffset : Vec2{});
}

void Slot::SetPoints(uint64_t points) {
  // Zero hides the label. Another value only changes the text, so showing the label again is left
  // to SetType.
  if (points == 0) return PointsText->SetEnabled(false);
  PointsText->Text = std::to_string(points);
}

void Slot::SetRandomEvent(odds::QuestionMarkLevel* level) {
  QuestionMarkLevel = level;
  if (level && RandomIcon) RandomIcon->Sprite = level->IconSprite;
}

void Slot::MarkComplete() {
  IsComplete = true;
  Paint(/*asComplete=*/true);
}

void Slot::MarkIncomplete() {
  IsComplete = false;
  SetType(Type);
  SetRandomEvent(QuestionMarkLevel);
}

void Slot::ShowClickable() {
  if (!IsSpent()) ShowCrossable();
}

void Slot::ShowCrossable() {
  IsClickable = true;
  OfferMark->SetActive(true);
  // The old pulse must stop before the repaint, or it would go on tinting the background. The
  // paint is the incomplete one even for a completed cell, so the pulse starts from DefaultColor.
  FlashTween.Kill();
  Paint(/*asComplete=*/false);
  Flash();
}

void Slot::Flash() {
  FlashTween = Tint(BackgroundSprite, GetColor().WithAlpha(kFlashAlpha), FlashDuration)
                   .Ease(FlashEase)
                   .LoopForever(Loop::Yoyo);
}

// A page over the board hides the pulse, which would otherwise keep the window painting a picture that does
// not change: the glow holds still until the page has gone.
void Slot::Update() {
  if (ScreenOverlay::AnyOpen()) {
    // Only a pulse that was running is marked as held, so a cell that was not flashing does not
    // start when the page closes.
    if (FlashTween.IsActive()) {
      FlashTween.Kill();
      _isFlashHeld = true;
    }
  } else if (std::exchange(_isFlashHeld, false) && IsClickable) {
    Flash();
  }
}

void Slot::HideClickable() {
  FlashTween.Kill();
  _isFlashHeld = false;
  // Listeners last for one offer only, so whoever offers the cell again must subscribe again.
  OnSlotSelect.Clear();
  IsClickable = false;
  OfferMark->SetActive(false);
  Paint(IsComplete);
}

void Slot::ShowMyTooltip() {
  Tooltip::Contents contents;
  // An event takes precedence over a boss if the cell has both.
  if (QuestionMarkLevel) {
    contents = {.Title = QuestionMarkLevel->TooltipTitle, .Body = QuestionMarkLevel->TooltipBody};
  } else if (Boss) {
    contents = {.Title = Boss->Name(), .Body = Boss->Description(), .Rarity = RarityLevel::Boss};
  } else {
    return;
  }
  TooltipManager::Instance().ShowTooltip(contents, Owner().Get<BoxCollider>(), Tooltip::Placement::Top);
}

void Slot::Start() {
  auto* touch = Owner().Get<TouchHandler>();
  if (!touch || !GameManager::Instance().IsMobile) return;
  touch->OnLongPress = [this] { ShowMyTooltip(); };
  touch->OnTap = [this] { OnTap(); };
}

void Slot::OnPointerEnter() {
  if (TakesMouse()) ShowMyTooltip();
}

// On a phone this is the next touch elsewhere, which closes what a tap or a long press opened.
void Slot::OnPointerExit() {
  if (!ScreenOverlay::AnyOpen()) TooltipManager::Instance().HideTooltip();
}

void Slot::OnPointerClick() {
  if (TakesMouse() && IsClickable) OnSlotSelect.Raise(*this);
}

void Slot::OnTap() {
  if (IsClickable) {
    OnSlotSelect.Raise(*this);
  } else {
    ShowMyTooltip();
  }
}

SpriteRenderer* Slot::KindIcon() const {
  switch (Type) {
    case CellType::Elite: return BossIcon;
    case CellType::LevelBoss: return LevelBossIcon;
    case CellType::Random: return RandomIcon;
    case CellType::Shop: return ShopIcon;
    default: return nullptr;
  }
}

void Slot::Paint(bool asComplete) {
  const Color marks = asComplete ? kWhite : DefaultTextColor;
  BackgroundSprite->Tint = asComplete ? GetColor() : DefaultColor;
  PointsText->Tint = marks;
  for (SpriteRenderer* icon : Icons) icon->Tint = marks;
}

}  // namespace odds
