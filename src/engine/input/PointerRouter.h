// Finds what the pointer is on and tells that object's handlers. The interface lies over the world.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

class PointerHandler;
struct InputFrame;

class PointerRouter {
 public:
  struct Hit {
    Object* Target = nullptr;
    bool IsInterface = false;
  };
  static Hit At(Vec2 screen);

  void Route(const InputFrame& input);
  bool IsOverInterface() const { return _overInterface; }

 private:
  static void Tell(Object* object, void (PointerHandler::*callback)());
  void Hover(Object* object);
  void ContinuePress(const InputFrame& input);

  Ref<Object> _hovered;
  Ref<Object> _pressed;
  bool _overInterface = false;
};

}  // namespace odds
