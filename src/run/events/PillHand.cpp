/*
 * Switches a hand between offered, when it lifts under the pointer, and withdrawn, when it stays
 * down; the tooltip works in both states.
 */
#include "run/events/PillHand.h"

#include "engine/input/BoxCollider.h"
#include "presentation/TooltipManager.h"

namespace odds {

void PillHand::Offer() {
  _isWithdrawn = false;
  // Stops a withdrawal that is still running, which would pull the hand down again.
  KillTweensOf(&Owner());
  SetLocalPosition({LocalPosition().x, 0});
}

Tween PillHand::Withdraw(float height, float seconds) {
  // HoverLift checks this flag before it kills tweens, so a passing pointer cannot stop the
  // withdrawal or the completion step hung on it.
  _isWithdrawn = true;
  KillTweensOf(&Owner());
  return MoveLocalY(this, height, seconds);
}

void PillHand::OnPointerEnter() {
  HoverLift::OnPointerEnter();
  TooltipManager::Instance().ShowTooltip({TooltipTitle, TooltipBody}, Owner().Get<BoxCollider>(),
                                         Tooltip::Placement::Left);
}

void PillHand::OnPointerExit() {
  HoverLift::OnPointerExit();
  TooltipManager::Instance().HideTooltip();
}

}  // namespace odds
