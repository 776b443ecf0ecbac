// Something to click or tap. It needs an image that blocks the pointer on or below its object.
#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace odds {

class Button : public Component, public PointerHandler {
 public:
  enum class State { Resting, Hovered, Pressed, Disabled };

  bool Interactable = true;
  Event<> OnClick;

  State CurrentState() const;
  // Raises OnClick if it is interactable, shown or not.
  void Click();

 protected:
  void OnPointerEnter() override { _hovered = true; }
  void OnPointerExit() override { _hovered = false; }
  void OnPointerDown() override { _pressed = true; }
  void OnPointerUp() override { _pressed = false; }
  void OnPointerCancel() override { _pressed = false; }
  void OnPointerClick() override { Click(); }

 private:
  bool _hovered = false;
  bool _pressed = false;
};

}  // namespace odds
