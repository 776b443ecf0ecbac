// The bar that fills as the match's score nears its target.
#pragma once

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/time/Easing.h"

namespace odds {

class FancyText;
class SpriteRenderer;

class ProgressBar : public Component {
 public:
  float Duration = 0.3f;
  Easing Ease = Easing::OutQuad;
  Ref<SpriteRenderer> Background;
  // Both grow to the right from their parent's origin.
  Ref<SpriteRenderer> Bar;
  Ref<Object> Mask;
  float MinWidth = 0.64f;
  float MaxWidth = 13.45f;
  Ref<FancyText> ValueText;
  Ref<FancyText> MaxText;

  uint64_t Value = 0;
  uint64_t Max = 0;
  float Progress = 0;

  bool DebugInitialize = false;
  bool DebugSetValue = false;
  uint64_t DebugValue = 0;
  uint64_t DebugMax = 100;

  void Initialize(uint64_t value, uint64_t max);
  void SetValue(uint64_t value);
  void ShowBossVisuals();
  void ShowRegularVisuals();

 protected:
  void Awake() override { SetWidth(MinWidth); }
  void Update() override;

 private:
  void UpdateValueText(bool animate);
  void AnimateBar();
  void SetWidth(float width);
};

}  // namespace odds
