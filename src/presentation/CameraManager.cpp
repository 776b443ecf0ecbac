/*
 * Switches zones by moving their objects: the one in view goes back to its stored position and the
 * new one comes to its parent's origin. ZonePositions holds one looked-up entry per zone, and the
 * debug flags work as buttons that clear themselves. The camera moves only through
 * ActualMoveCameraToZone.
 */
#include "presentation/CameraManager.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Camera.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "words/ExtensionMethods.h"

namespace odds {

namespace {

std::string_view NameOf(CameraManager::Zone zone) {
  // Must keep the order of Zone, whose values are the indices.
  constexpr std::string_view kNames[] = {"Board", "Shop", "Match"};
  return kNames[static_cast<int>(zone)];
}

}  // namespace

void CameraManager::Awake() { MainCamera = Camera::Main(); }

void CameraManager::Update() {
  if (std::exchange(DebugBoard, false)) FocusZone(Zone::Board);
  if (std::exchange(DebugShop, false)) FocusZone(Zone::Shop);
  if (std::exchange(DebugGame, false)) FocusZone(Zone::Match);
}

Tween CameraManager::FocusZone(Zone zone) {
  // Putting away comes first, so that focusing the current zone again still leaves its object at
  // the origin.
  if (const ZonePosition* leaving = Find(CurrentZone); leaving && leaving->Object) {
    leaving->Object->SetPosition(leaving->Position);
  }
  if (const ZonePosition* coming = Find(zone); coming && coming->Object) coming->Object->SetLocalPosition({});
  CurrentZone = zone;
  return NoopTween();
}

Vec2 CameraManager::GetZonePosition(Zone zone) {
  if (const ZonePosition* entry = Find(zone)) return entry->Position;
  Log::Warning("Zone position for {} not found. Returning current position.", NameOf(zone));
  return MainCamera->Position();
}

void CameraManager::SetZonePosition(Zone zone, Vec2 position) {
  if (!Find(zone)) ZonePositions.emplace_back().Zone = zone;
  // Looked up afresh, because the entry may have just been added.
  Find(zone)->Position = position;
}

Tween CameraManager::ActualMoveCameraToZone(Zone zone) {
  return Move(MainCamera, GetZonePosition(zone), TweenDuration).Ease(TweenEase);
}

CameraManager::ZonePosition* CameraManager::Find(Zone zone) {
  const auto entry = std::ranges::find(ZonePositions, zone, &ZonePosition::Zone);
  return entry == ZonePositions.end() ? nullptr : &*entry;
}

}  // namespace odds
