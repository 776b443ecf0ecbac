// Hides its object on the scene's first frame.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class DisableOnStart : public Component {
 protected:
  void Start() override { SetActive(false); }
};

}  // namespace odds
