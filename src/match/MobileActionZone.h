// One drop target: a pulsing patch with a trigger area, which says what dropping something on it will do.
#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class BoxCollider;
class Canvas;
class Label;
class SpriteRenderer;

class MobileActionZone : public Component {
 public:
  enum class ActionType { Buy, Sell, Use };
  static constexpr int kNoCost = -1;

  ActionType Action = ActionType::Buy;
  float Duration = 0.5f;
  float MinAlpha = 0.2f;
  float MaxAlpha = 0.4f;
  float ActiveAlpha = 0.8f;
  Ref<Object> CostObject;
  Ref<Label> CostText;
  Ref<Label> ActionText;
  Ref<Label> ReasonText;
  Ref<Canvas> canvas;
  Ref<Object> Backing;  // keeps what lies beneath from showing through the words
  Color StartColor;
  // Above 0, the width of the labels in world units, and they make way for what is being dragged: they move to
  // the middle of the wider part of the target beside it, and shrink to fit there. The finger and the thing in
  // it would otherwise hide them.
  float LabelsWidth = 0;

  // An empty action leaves that label as it is.
  void Activate(int cost, const std::string& action);
  void Deactivate();
  bool IsOpen() const;

  // Changes what an open target says, and leaves its pulse or its glow as they are.
  void Retell(int cost, const std::string& action, const std::string& reason);

  void SetCost(int cost);
  void SetAction(const std::string& action);
  void SetReason(const std::string& reason);
  void StartPulse();
  void StopPulse();

  // The dragged object has left.
  void HandleExit();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override { StopPulse(); }

 private:
  void OnTriggerEnter(BoxCollider& other);
  void OnTriggerExit(BoxCollider& other);
  void SetOpen(bool isOpen);
  void ShowCost(int cost);

  Ref<BoxCollider> _boxCollider2D;
  Ref<SpriteRenderer> _spriteRenderer;
  Tween _pulseSequence;
  Tween _activeTween;
  float _labelsScale = 1;
};

}  // namespace odds
