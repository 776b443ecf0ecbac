// The picture of a Draggable. The draggable moves at once and its picture catches up, leaning as it goes,
// which is what gives dragging its weight.
#pragma once

#include <string>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class Draggable;

class DraggableVisual : public Component {
 public:
  static constexpr const char* kSpritePath = "ShakeParent/TiltParent/Sprite";
  static constexpr const char* kShadowPath = "ShakeParent/Shadow";
  static constexpr int kLiftOrder = 20;

  Ref<Draggable> parent;
  bool FreezeMovement = false;
  float followSpeed = 30;
  float curveYOffset = 0;
  float rotationAmount = 20;
  float rotationSpeed = 20;

  Ref<Object> shakeParent;
  Ref<Object> tiltParent;
  Ref<Object> visualShadow;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> shadowSprite;
  Ref<SortingGroup> sortingGroup;  // keeps overlapping pieces from interleaving
  float shadowOffset = 0.2f;
  Vec2 shadowDistance{};

  bool scaleAnimations = true;
  float scaleOnHover = 1.15f;
  float scaleOnSelect = 1.25f;
  float scaleTransition = 0.15f;
  float defaultScale = 1;
  Easing scaleEase = Easing::OutBack;
  float hoverPunchAngle = 5;
  float hoverTransition = 0.15f;

  bool swapAnimations = true;
  float swapRotationAngle = 30;
  float swapTransition = 0.15f;
  int swapVibrato = 5;

  float autoTiltAmount = 30;
  float manualTiltAmount = 20;
  float tiltSpeed = 20;

  void Initialize(Draggable& target);
  // Goes to the draggable without the flight.
  void Snap();
  // Back to its resting size and order, wherever a press had got to.
  void Settle();
  bool IsLifted() const { return _lifted; }

  void Shake();
  void Swap(float dir);
  void Spin(bool freeze);
  // One frame of a slow sway. The world is flat, so the picture is foreshortened instead of turned.
  void IdleTilt();

  void UpdateIndex();
  virtual void SetSortingLayer(const std::string& sortingLayerName);
  void HideShadow() { shadowSprite->SetEnabled(false); }
  void ShowShadow() { shadowSprite->SetEnabled(true); }

 protected:
  virtual void HandleAwake() {}
  virtual void HandleLift() {}
  virtual void HandleDrop() {}
  virtual SpriteRenderer* GetSprite() const;
  virtual SpriteRenderer* GetShadowSprite() const;
  void LoadSprites(const std::string& resource);

  void Awake() override;
  void Update() override;

 private:
  void Lean();
  void ScaleTo(float scale);
  void Grow(float scale);
  void PointerEnter();
  void PointerExit();
  void PointerDown();
  void SetLifted(bool lifted);

  float _movementDelta = 0;
  float _rotationDelta = 0;
  Vec2 _tilt{};
  int _tiltIndex = 0;
  Tween _scaling;
  Tween _spin;
  bool _lifted = false;
};

}  // namespace odds
