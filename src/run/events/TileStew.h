// The stew's pot: its markers, and the places where tiles land in it.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

class TileStew : public Component {
 public:
  float SpreadRadius = 1;
  float HeightVariation = 0.5f;
  Ref<Object> TileEntrancePosition;
  Ref<Object> StewTargetPosition;
  Ref<Object> StewDepositPosition;
  Ref<Object> TileExitPosition;

  // The next landing point: they go round a ring that is seen from the side, never twice to one place.
  Vec2 GetEntryPoint();
  void ResetTileCount();

  Vec2 GetEntrancePosition() const { return TileEntrancePosition->Position(); }
  Vec2 GetTargetPosition() const { return StewTargetPosition->Position(); }
  Vec2 GetDepositPosition() const { return StewDepositPosition->Position(); }
  Vec2 GetExitPosition() const { return TileExitPosition->Position(); }

 private:
  int _currentTileCount = 0;
};

}  // namespace odds
