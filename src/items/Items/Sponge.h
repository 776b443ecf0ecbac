// A prop with no behaviour. It is not an item.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class Sponge : public Component {};

}  // namespace odds
