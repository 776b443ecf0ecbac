/*
 * Derives the state from three flags: disabled outranks the rest, and a press counts only while
 * hovered.
 */
#include "engine/ui/Button.h"

namespace odds {

Button::State Button::CurrentState() const {
  if (!Interactable) return State::Disabled;
  if (!_hovered) return State::Resting;
  return _pressed ? State::Pressed : State::Hovered;
}

void Button::Click() {
  if (Interactable) OnClick.Raise();
}

}  // namespace odds
