#include "engine/platform/sdl/InputTranslator.h"

#include <utility>

namespace odds {
namespace {

// No finger holds still. One that strays less than this share of the screen's short side has not moved, or
// every other tap would be a drag.
constexpr float kFingerWobble = 0.02f;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    default: return code < 128 ? KeyOfCharacter(static_cast<char>(code)) : std::nullopt;
  }
}

}  // namespace

InputTranslator::InputTranslator(InputQueue& queue, bool mouseIsFinger)
    : _queue(queue), _mouseIsFinger(mouseIsFinger) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, mouseIsFinger ? "1" : "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A captured mouse is never reported to leave the window.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
}

void InputTranslator::Translate(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
  _points = windowPoints;
  _pixels = windowPixels;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) OnMouseAt({event.motion.x, event.motion.y});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_FINGERDOWN: return OnFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return OnFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return OnFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN: return OnKey(event.key);
    case SDL_KEYUP: _keyIsSpent = false; break;
    case SDL_TEXTINPUT: return OnText(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_LEAVE) {
        _queue.Push(PointerLost{});
      }
      break;
    default: break;
  }
}

void InputTranslator::OnMouseButton(const SDL_MouseButtonEvent& event) {
  if (_mouseIsFinger || event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  // After the pointer was lost, a press may be the first that is heard of it.
  if (event.state == SDL_PRESSED) OnMouseAt({event.x, event.y});
  _queue.Push(MouseButton{event.state == SDL_PRESSED});
}

void InputTranslator::OnMouseAt(Vec2 point) {
  if (_mouseIsFinger) return;
  const Vec2 share = (point + 0.5f) / _points;
  _queue.Push(MouseMoved{Vec2(share.x, 1 - share.y) * _pixels});
}

void InputTranslator::OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // Fingers on a laptop's pad move the mouse, and are heard through that.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  Vec2 position = Vec2(event.x, 1 - event.y) * _pixels;
  if (phase == TouchPhase::Began) _restingFingers[event.fingerId] = position;

  if (const auto resting = _restingFingers.find(event.fingerId); resting != _restingFingers.end()) {
    const bool hasLeft =
        glm::distance(position, resting->second) > kFingerWobble * glm::min(_pixels.x, _pixels.y);
    if (!hasLeft && phase == TouchPhase::Moved) return;
    if (!hasLeft) position = resting->second;
    if (hasLeft || phase == TouchPhase::Ended) _restingFingers.erase(resting);
  }
  _queue.Push(Touch{event.fingerId, phase, position});
}

void InputTranslator::OnKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  const bool isShortcut = event.keysym.mod & (KMOD_CTRL | KMOD_LALT | KMOD_GUI);
  _keyIsSpent = key || event.repeat || isShortcut;
  if (key && !isShortcut && (!event.repeat || key == Key::Backspace)) _queue.Push(KeyPressed{*key});
}

void InputTranslator::OnText(const std::string& text) {
  if (std::exchange(_keyIsSpent, false)) return;
  // The number pad and on-screen keyboards give their digits as text.
  const std::optional<Key> key = text.size() == 1 ? KeyOfCharacter(text[0]) : std::nullopt;
  _queue.Push(key ? InputEvent(KeyPressed{*key}) : TextTyped{text});
}

}  // namespace odds
