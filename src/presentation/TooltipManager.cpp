/*
 * Passes requests on to the tooltip and adds a haptic pulse to each showing. ShowTooltip needs
 * both the tooltip and the collider, since it dereferences them.
 */
#include "presentation/TooltipManager.h"

#include "engine/input/BoxCollider.h"
#include "engine/platform/Log.h"
#include "presentation/HapticManager.h"
#include "presentation/ScreenOverlay.h"

namespace odds {

void TooltipManager::ShowTooltip(const Tooltip::Contents& contents, Arg<BoxCollider> collider,
                                 Tooltip::Placement placement, std::vector<Ref<BoxCollider>> neighbours) {
  Log::Info("ShowTooltip, OpenCount: {}", ScreenOverlay::OpenCount());
  tooltip->ShowTooltip(contents, *collider.Get(), placement, std::move(neighbours));
  HapticManager::Pulse(HapticType::LightImpact);
}

void TooltipManager::HideTooltip() {
  if (tooltip) tooltip->HideTooltip();
}

// Relies on Tooltip dropping its collider when it hides, which it also does by itself once the
// thing has gone.
bool TooltipManager::IsShowing() const { return tooltip && tooltip->itemCollider; }

}  // namespace odds
