// The one input queue, which the window, tests and tools all feed, and what game code reads of it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace odds {

enum class Key {
  Return,
  Space,
  Backspace,
  Tab,
  BackQuote,
  Up,
  Right,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
};

// A character that has a key of its own is sent as that key, and never as text.
constexpr std::optional<Key> KeyOfCharacter(char character) {
  if (character == ' ') return Key::Space;
  if (character == '`') return Key::BackQuote;
  if (character < '1' || character > '9') return std::nullopt;
  return static_cast<Key>(static_cast<int>(Key::Digit1) + character - '1');
}

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left.
struct MouseMoved {
  Vec2 Position;
};
struct MouseButton {
  bool Down;
};
struct Touch {
  int64_t Finger = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{};
};
// The window lost the focus, or the mouse left it.
struct PointerLost {};
struct KeyPressed {
  Key Which;
};
struct TextTyped {
  std::string Text;
};
using InputEvent = std::variant<MouseMoved, MouseButton, Touch, PointerLost, KeyPressed, TextTyped>;

// What one frame sees. The mouse, or the first finger on the screen, is the pointer.
struct InputFrame {
  Vec2 Pointer{-1, -1};
  bool PointerPresent = false;
  bool PointerIsFinger = false;
  bool Held = false;
  bool Pressed = false;
  bool Released = false;
  bool Cancelled = false;
  std::optional<Touch> FirstTouch;
  std::optional<Key> KeyDown;
  std::string Typed;
};

class InputQueue {
 public:
  void Push(InputEvent event) { _events.push_back(std::move(event)); }
  bool IsEmpty() const { return _events.empty(); }
  // Takes as much as one frame can show without losing or reordering anything: one press or release, and one
  // key or one run of text. The rest waits for the next frame.
  void BeginFrame();
  const InputFrame& Frame() const { return _frame; }

 private:
  bool Take(const MouseMoved& event);
  bool Take(const MouseButton& event);
  bool Take(const Touch& event);
  bool Take(const PointerLost& event);
  bool Take(const KeyPressed& event);
  bool Take(const TextTyped& event);
  bool HasPointerEdge() const { return _frame.Pressed || _frame.Released || _frame.Cancelled; }

  std::deque<InputEvent> _events;
  InputFrame _frame;
};

namespace Input {

const InputFrame& Frame();
inline bool KeyDown(Key key) { return Frame().KeyDown == key; }
inline bool AnyKeyDown() { return Frame().KeyDown || !Frame().Typed.empty(); }
std::optional<int> DigitDown();  // 1 to 9
Vec2 PointerInWorld();
bool PointerOverInterface();

}  // namespace Input
}  // namespace odds
