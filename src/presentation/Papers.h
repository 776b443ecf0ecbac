// A contract's document. Signing slides a mask across it, which uncovers the signature.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class Button;
class SpriteMask;

class Papers : public Component {
 public:
  Ref<Button> SignButton;
  Ref<Button> RejectButton;
  Ref<class SpriteMask> SpriteMask;

 protected:
  void Start() override;
};

}  // namespace odds
