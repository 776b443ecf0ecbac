// A sprite in the world that can be clicked.
#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Event.h"

namespace odds {

class WorldButton : public Component, public PointerHandler {
 public:
  Event<> OnClick;
  Ref<SpriteRenderer> spriteRenderer;

 protected:
  void OnPointerEnter() override { spriteRenderer->Tint.A = 0.95f; }
  void OnPointerExit() override { spriteRenderer->Tint.A = 1; }
  void OnPointerDown() override { OnClick.Raise(); }
};

}  // namespace odds
