#include "run/tutorial/TutorialBlackout.h"

#include "engine/input/BoxCollider.h"
#include "run/Slot.h"
#include "run/tutorial/TutorialManager.h"

namespace odds {

bool TutorialBlackout::Blocks(Vec2 world) const {
  if (Opening && Opening->WorldRect().Contains(world)) return false;
  // Lifted buttons lie over the sheet anyway, but any image lies over the pieces on the table.
  const BoxCollider* piece = BoxCollider::At(world);
  if (!piece) return true;
  return !TutorialManager::Instance().IsLifted(piece->Owner()) && !TellsWithoutMoving(piece->Owner());
}

// A picture on the board tells what waits there when it is pointed at or held; the pawn stays where it is
// unless the cell can be chosen now.
bool TutorialBlackout::TellsWithoutMoving(const Object& piece) {
  const Slot* cell = piece.Get<Slot>();
  return cell && cell->HasTooltip() && (!cell->IsClickable || !LevelManager::Instance().CanChooseSlot);
}

}  // namespace odds
