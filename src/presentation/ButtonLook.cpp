/*
 * Redraws the button's face and content only when its state changes: each late frame compares the
 * current state with the one last shown.
 */
#include "presentation/ButtonLook.h"

#include <utility>

#include "engine/ui/Canvas.h"

namespace odds {

void ButtonLook::LateUpdate() {
  using enum Button::State;
  const Button::State state = Source->CurrentState();
  // An empty _shown equals no state, so the first frame always draws.
  if (std::exchange(_shown, state) == state) return;

  const Color color = state == Disabled ? DisabledColor : state == Hovered ? HoverColor : RestingColor;
  Face->Tint = color.WithAlpha(Face->Tint.A);  // the alpha belongs to whoever fades the button in
  Face->Sprite = state == Pressed ? PressedSprite : RaisedSprite;
  Content->Alpha = state == Disabled ? DisabledContentAlpha : 1;
  Content->SetLocalPosition({0, RestingHeight - (state == Pressed ? PressDepth : 0)});
}

}  // namespace odds
