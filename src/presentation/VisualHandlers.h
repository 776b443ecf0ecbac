// Mark the objects under which the pictures of tiles and of items are made.
#pragma once

#include "words/Singleton.h"

namespace odds {

class VisualTilesHandler : public Singleton<VisualTilesHandler> {};
class VisualPrefabsHandler : public Singleton<VisualPrefabsHandler> {};

}  // namespace odds
