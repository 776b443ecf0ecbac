/*
 * Route runs on a frame's input: it first settles what is hovered, then starts or continues a
 * press on that basis. Hover and ContinuePress turn changes into callbacks, which Tell passes to
 * the handlers of one object. The pressed object is kept apart from the hovered one, so a drag
 * goes on when the pointer leaves it.
 */
#include "engine/input/PointerRouter.h"

#include <utility>

#include "engine/draw/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Canvas.h"

namespace odds {

PointerRouter::Hit PointerRouter::At(Vec2 screen) {
  if (const Image* image = Image::At(screen)) {
    // The search stays on the canvas: an item's panel is not the item that it hangs from.
    for (Object* above = &image->Owner(); above; above = above->Parent()) {
      if (above->Get<PointerHandler>()) return {above, true};
      if (above->Get<Canvas>()) break;
    }
    // Even an image without a handler hides the colliders behind it.
    return {&image->Owner(), true};
  }
  const BoxCollider* collider = BoxCollider::At(Camera::ScreenToWorld(screen));
  return {collider ? &collider->Owner() : nullptr, false};
}

void PointerRouter::Route(const InputFrame& input) {
  // The frame of the release does not count as up: it still needs a hit test, to decide on a
  // click.
  const bool fingerIsUp = input.PointerIsFinger && !input.Held && !input.Released;
  if (!fingerIsUp) {
    const Hit hit = input.PointerPresent ? At(input.Pointer) : Hit{};
    _overInterface = hit.IsInterface;
    Hover(hit.Target);
  } else if (std::exchange(_overInterface, false)) {
    Hover(nullptr);
  }

  if (input.Pressed) {
    _pressed = _hovered;
    Tell(_pressed, &PointerHandler::OnPointerDown);
  } else if (_pressed) {
    ContinuePress(input);
  }
}

void PointerRouter::Hover(Object* object) {
  if (object == _hovered) return;
  // _hovered already holds the new object when the exit handlers run.
  Tell(std::exchange(_hovered, object), &PointerHandler::OnPointerExit);
  Tell(_hovered, &PointerHandler::OnPointerEnter);
}

void PointerRouter::ContinuePress(const InputFrame& input) {
  // Checked before the release, so an object hidden in that same frame gets a cancel and no click.
  if (input.Cancelled || !_pressed->IsActiveInScene()) {
    Tell(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerCancel);
  } else if (input.Released) {
    const Ref<Object> pressed = std::exchange(_pressed, nullptr);
    // Pressed on A and released over B, A hears OnPointerUp without a click, and B neither.
    if (pressed == _hovered.Get()) Tell(pressed, &PointerHandler::OnPointerClick);
    Tell(pressed, &PointerHandler::OnPointerUp);
  } else {
    Tell(_pressed, &PointerHandler::OnPointerDrag);
  }
}

void PointerRouter::Tell(Object* object, void (PointerHandler::*callback)()) {
  // By index: a handler may add components, or destroy the object.
  for (size_t i = 0; object && object->IsAlive() && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (handler && component.IsSwitchedOn()) (handler->*callback)();
  }
}

}  // namespace odds
