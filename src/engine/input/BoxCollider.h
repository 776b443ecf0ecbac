// A box in the world. A plain one takes the pointer; a trigger reports the plain ones that enter and leave it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace odds {

class BoxCollider : public Component {
 public:
  Vec2 Size{1, 1};
  Vec2 Offset{};
  bool IsTrigger = false;
  int Priority = 0;  // where boxes overlap the pointer takes the highest, then the one whose centre is nearest
  Event<BoxCollider&> Entered;
  Event<BoxCollider&> Exited;

  Rect Bounds() const;
  // The plain box that a ray from the camera meets at this world point.
  static BoxCollider* At(Vec2 world);
  static void UpdateTriggers();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Report(const std::vector<Ref<BoxCollider>>& inside);

  std::vector<Ref<BoxCollider>> _inside;
  size_t _place = 0;  // among the running boxes
};

}  // namespace odds
