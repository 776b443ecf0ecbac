// Switches a layer that blocks clicks on and off together with its own object.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class ModalMouseEventBlocker : public Component {};

class Modal : public Component {
 public:
  Ref<ModalMouseEventBlocker> MouseEventBlocker;

 protected:
  void OnEnable() override { MouseEventBlocker->SetActive(true); }
  void OnDisable() override {
    if (MouseEventBlocker) MouseEventBlocker->SetActive(false);
  }
};

}  // namespace odds
