/*
 * Turns queued events into one InputFrame per frame. BeginFrame clears what lasts a single frame,
 * then offers events from the front to the Take overloads until one answers false; that event and
 * those behind it wait for the next frame. True can also mean that the event was dropped, as with
 * a second finger.
 */
#include "engine/input/Input.h"

#include "engine/draw/Camera.h"
#include "engine/scene/World.h"

namespace odds {

void InputQueue::BeginFrame() {
  _frame.Pressed = _frame.Released = _frame.Cancelled = false;
  _frame.KeyDown.reset();
  _frame.Typed.clear();
  // The touch stays readable in the frame of its lift and goes at the start of the next.
  if (!_frame.Held) _frame.FirstTouch.reset();
  if (_frame.FirstTouch) _frame.FirstTouch->Phase = TouchPhase::Stationary;

  while (!_events.empty() && std::visit([this](const auto& event) { return Take(event); }, _events.front())) {
    _events.pop_front();
  }
}

// A press or a release is judged where it happened, so whatever the pointer does next has to wait.
bool InputQueue::Take(const MouseMoved& event) {
  if (HasPointerEdge()) return false;
  if (_frame.FirstTouch) return true;
  _frame.Pointer = event.Position;
  _frame.PointerPresent = true;
  _frame.PointerIsFinger = false;
  return true;
}

bool InputQueue::Take(const MouseButton& event) {
  if (HasPointerEdge()) return false;
  // While a finger is the pointer the mouse is swallowed, and so is a repeated down or up.
  if (_frame.FirstTouch || event.Down == _frame.Held) return true;
  _frame.Held = _frame.Pressed = event.Down;
  _frame.Released = !event.Down;
  _frame.PointerPresent = true;
  _frame.PointerIsFinger = false;
  return true;
}

bool InputQueue::Take(const Touch& event) {
  if (HasPointerEdge()) return false;
  const bool began = event.Phase == TouchPhase::Began;
  // A finger becomes the pointer only while nothing is held; after that, only its own events
  // count.
  const bool isPointer = began ? !_frame.Held : _frame.FirstTouch && _frame.FirstTouch->Finger == event.Finger;
  if (!isPointer) return true;
  // The last move is seen before the lift, so that a quick flick is not taken for a tap.
  const bool lifts = event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Canceled;
  // FirstTouch is set here, as a lift has passed the finger check. If Moved and Ended are queued
  // together, Ended waits; the next BeginFrame makes the phase Stationary, which lets it through.
  if (lifts && _frame.FirstTouch->Phase == TouchPhase::Moved) return false;

  _frame.FirstTouch = event;
  _frame.Pointer = event.Position;
  _frame.PointerPresent = _frame.PointerIsFinger = true;
  _frame.Pressed = began;
  _frame.Released = event.Phase == TouchPhase::Ended;
  _frame.Cancelled = event.Phase == TouchPhase::Canceled;
  _frame.Held = !lifts;
  return true;
}

bool InputQueue::Take(const PointerLost&) {
  if (HasPointerEdge()) return false;
  if (_frame.FirstTouch) _frame.FirstTouch->Phase = TouchPhase::Canceled;
  // With nothing held there is no edge, so later events still fit in this frame.
  _frame.Cancelled = _frame.Held;
  _frame.Held = _frame.PointerPresent = false;
  return true;
}

bool InputQueue::Take(const KeyPressed& event) {
  if (_frame.KeyDown || !_frame.Typed.empty()) return false;
  _frame.KeyDown = event.Which;
  return true;
}

bool InputQueue::Take(const TextTyped& event) {
  if (_frame.KeyDown) return false;
  _frame.Typed += event.Text;
  return true;
}

namespace Input {

const InputFrame& Frame() { return World::Current().Inputs().Frame(); }

std::optional<int> DigitDown() {
  const std::optional<Key> key = Frame().KeyDown;
  // The digits end the enum, so a lower bound is enough: Digit3 gives 3.
  if (!key || *key < Key::Digit1) return std::nullopt;
  return static_cast<int>(*key) - static_cast<int>(Key::Digit1) + 1;
}

Vec2 PointerInWorld() { return Camera::ScreenToWorld(Frame().Pointer); }

bool PointerOverInterface() { return World::Current().Pointer().IsOverInterface(); }

}  // namespace Input
}  // namespace odds
