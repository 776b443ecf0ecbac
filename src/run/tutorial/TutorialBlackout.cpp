#include "run/tutorial/TutorialBlackout.h"

#include "engine/input/BoxCollider.h"
#include "run/tutorial/TutorialManager.h"

namespace odds {

bool TutorialBlackout::Blocks(Vec2 world) const {
  if (Opening && Opening->WorldRect().Contains(world)) return false;
  // Lifted buttons lie over the sheet anyway, but any image lies over the pieces on the table.
  const BoxCollider* piece = BoxCollider::At(world);
  return !piece || !TutorialManager::Instance().IsLifted(piece->Owner());
}

}  // namespace odds
