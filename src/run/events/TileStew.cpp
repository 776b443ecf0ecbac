/*
 * Spreads arriving tiles around a target by turning a fixed angle for each one counted since the
 * last reset.
 */
#include "run/events/TileStew.h"

#include "engine/platform/Log.h"
#include "presentation/HapticManager.h"

namespace odds {

Vec2 TileStew::GetEntryPoint() {
  constexpr float kGoldenAngle = 137.5f;
  // The count is used before it goes up, so tiles get 0, 137.5, 275 and 412.5 degrees, and
  // neighbours in time land well apart.
  const float angle = static_cast<float>(_currentTileCount++) * kGoldenAngle;
  HapticManager::Pulse(HapticType::SoftImpact);
  Log::Info("[TileStew] GetEntryPoint called. Current tile count: {}", _currentTileCount);
  return GetTargetPosition() + Vec2(SpreadRadius * Heading(angle).x, HeightVariation * Heading(2.4f * angle).y);
}

void TileStew::ResetTileCount() {
  Log::Info("[TileStew] ResetTileCount called. Old count: {}", _currentTileCount);
  _currentTileCount = 0;
}

}  // namespace odds
