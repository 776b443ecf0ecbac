#include "presentation/Juice/Bounce.h"

#include "engine/time/Animate.h"

namespace odds {

void Bounce::OnEnable() {
  Object* bouncer = Bouncer();
  if (!bouncer) return;
  _rest = bouncer->LocalPosition();
  Sequence()
      .Append(MoveLocal(bouncer, _rest + bounceAmount, bounceTime).Ease(bounceEase))
      .Append(MoveLocal(bouncer, _rest, bounceTime).Ease(bounceEase))
      .LoopForever()
      .Target(bouncer);
}

// Left in the air, it would start a little higher each time that it is shown.
void Bounce::OnDisable() {
  Object* bouncer = Bouncer();
  if (!bouncer) return;
  KillTweensOf(bouncer);
  bouncer->SetLocalPosition(_rest);
}

}  // namespace odds
