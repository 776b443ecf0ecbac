// Turns a touch on its object's collider into either a tap or a long press. On desktops it removes itself.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace odds {

class TouchHandler : public Component {
 public:
  float holdTime = 0.4f;
  float moveThreshold = 50;  // pixels
  std::function<void()> OnTap;
  std::function<void()> OnLongPress;

  // The touch under way has become something else, such as a drag.
  void CancelPress() { _isTouching = false; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { CancelPress(); }

 private:
  bool IsUnder(Vec2 screen) const;
  bool IsHeldLong() const;

  double _touchStartTime = 0;
  Vec2 _touchStartPos{};
  bool _isTouching = false;
};

}  // namespace odds
