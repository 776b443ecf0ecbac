// Shows a button's state: it brightens under the pointer, sinks when pressed and fades when disabled.
#pragma once

#include <optional>

#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"

namespace odds {

class CanvasGroup;
class Image;

class ButtonLook : public Component {
 public:
  Ref<Button> Source;
  Ref<Image> Face;
  Ref<CanvasGroup> Content;
  SpriteRef RaisedSprite = nullptr;
  SpriteRef PressedSprite = nullptr;
  Color RestingColor;
  Color HoverColor;
  Color DisabledColor;
  float RestingHeight = 0;  // of the content
  float PressDepth = 0;
  float DisabledContentAlpha = 1;

 protected:
  void LateUpdate() override;

 private:
  std::optional<Button::State> _shown;
};

}  // namespace odds
