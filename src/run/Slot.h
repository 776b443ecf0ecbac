// One cell of the board: what it holds, how it looks, and how it is chosen or asked about.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"
#include "run/LevelManager.h"

namespace odds {

class IBoss;
class SpriteRenderer;

class Slot : public Component, public PointerHandler {
 public:
  static constexpr Color DefaultTextColor = Color::Hex(0x895D07);
  static constexpr Color DefaultCompleteColor = Color::Hex(0xAADD8D);
  static constexpr Color DefaultColor = Color::Hex(0xFBE9C6);
  static constexpr Color EnemyColor = Color::Hex(0x42B0ED);
  static constexpr Color BossColor = Color::Hex(0xEE8A5F);
  static constexpr Color LevelBossColor = Color::Hex(0xED4275);
  static constexpr Color ShopColor = Color::Hex(0xEDB342);
  static constexpr Color RandomColor = Color::Hex(0xE065F4);

  LevelManager::Type Type = LevelManager::Type::Start;
  int Row = 0;
  int Column = 0;
  Ref<class QuestionMarkLevel> QuestionMarkLevel;
  std::shared_ptr<IBoss> Boss;
  Ref<Label> PointsText;
  Ref<SpriteRenderer> BackgroundSprite;
  Ref<SpriteRenderer> BossIcon;
  Ref<SpriteRenderer> LevelBossIcon;
  Ref<SpriteRenderer> ShopIcon;
  Ref<SpriteRenderer> RandomIcon;
  std::vector<Ref<SpriteRenderer>> Icons;
  Ref<Object> Marks;             // holds the icons and the target
  Ref<Object> OfferMark;         // shown while the cell is on offer
  Vec2 PointsBelowIconOffset{};  // where the target goes when it shares the cell with an icon
  Tween FlashTween;
  bool IsComplete = false;
  bool IsClickable = false;
  float FlashDuration = 1;
  Easing FlashEase = Easing::InOutSine;
  Event<Slot&> OnSlotSelect;

  bool IsMatchSlot() const { return Type == LevelManager::Type::Enemy || IsBossSlot(); }
  bool IsBossSlot() const { return Type == LevelManager::Type::Elite || Type == LevelManager::Type::LevelBoss; }
  // Only a plain match can be played a second time.
  bool IsSpent() const { return IsComplete && Type != LevelManager::Type::Enemy; }
  Color GetColor() const;

  void Set(LevelManager::Type type);
  void SetType(LevelManager::Type type);
  void SetPoints(uint64_t points);
  void SetRandomEvent(class QuestionMarkLevel* level);
  void MarkComplete();
  void MarkIncomplete();
  // The marks make way for the token.
  void SetOccupied(bool occupied) { Marks->SetActive(!occupied); }

  // Refuses a spent cell.
  void ShowClickable();
  // Offers the cell even if it is spent.
  void ShowCrossable();
  void HideClickable();
  // An event or a boss has something to say when the cell is pointed at.
  bool HasTooltip() const { return QuestionMarkLevel || Boss; }
  void ShowMyTooltip();

 protected:
  void Start() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerClick() override;

 private:
  SpriteRenderer* KindIcon() const;
  void Paint(bool asComplete);
  void Flash();
  void OnTap();

  bool _isFlashHeld = false;
};

}  // namespace odds
