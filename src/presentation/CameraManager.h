// A debugging aid that brings the board, the shop or the match into view.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class CameraManager : public Component {
 public:
  enum class Zone { Board, Shop, Match };

  struct ZonePosition {
    CameraManager::Zone Zone{};
    Vec2 Position{};
    Ref<odds::Object> Object;
  };

  Ref<Object> MainCamera;
  std::vector<ZonePosition> ZonePositions;
  float TweenDuration = 1;
  Easing TweenEase = Easing::InOutQuad;
  Zone CurrentZone = Zone::Board;
  bool DebugBoard = false;
  bool DebugShop = false;
  bool DebugGame = false;

  // Moves the zones' objects, and leaves the camera where it is.
  Tween FocusZone(Zone zone);
  Vec2 GetZonePosition(Zone zone);
  void SetZonePosition(Zone zone, Vec2 position);
  Tween ActualMoveCameraToZone(Zone zone);

 protected:
  void Awake() override;
  void Update() override;

 private:
  ZonePosition* Find(Zone zone);
};

}  // namespace odds
