/*
 * Turns two world points into local points of parentRect, stretches a bar between them and runs a
 * circle along it in an endless sequence. Activate sets the points before it builds the loop;
 * disabling kills the loop, and enabling builds it again from the stored points.
 */
#include "presentation/HighlightDrag.h"

#include <cmath>

#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"

namespace odds {

void HighlightDrag::HandleAwake() {
  WatchSwitch(testAnimation, [this] { Activate(debugStartPos, debugEndPos); });
}

// It may have been activated earlier in the scene's first frame.
void HighlightDrag::Start() {
  if (!_wanted) Deactivate();
}

void HighlightDrag::OnEnable() {
  if (circleRect && dragZoneRect && parentCanvas && parentRect) BuildLoop();
}

void HighlightDrag::Activate(Vec2 worldStart, Vec2 worldEnd) {
  // Set before the object is shown, so that a Start which runs later does not hide it.
  _wanted = true;
  SetActive(true);
  startPos = parentRect->WorldToLocal(worldStart);
  endPos = parentRect->WorldToLocal(worldEnd);
  if (debugCircle1) debugCircle1->SetLocalPosition(startPos);
  if (debugCircle2) debugCircle2->SetLocalPosition(endPos);

  const Vec2 way = endPos - startPos;
  // The bar is placed by its middle. For a way of (3, 4) it sits at (1.5, 2) from the start, 5
  // long and turned by about 53 degrees.
  dragZoneRect->SetLocalPosition(startPos + way / 2.f);
  dragZoneRect->Size.x = glm::length(way);
  dragZoneRect->SetLocalRotation(glm::degrees(std::atan2(way.y, way.x)));
  BuildLoop();
}

void HighlightDrag::Deactivate() {
  _wanted = false;
  animationSequence.Kill();
  SetActive(false);
}

void HighlightDrag::BuildLoop() {
  animationSequence.Kill();
  circleRect->SetLocalPosition(startPos);
  // A loop killed during its pulse would leave the circle enlarged.
  circleRect->SetLocalScale(1);
  animationSequence = Sequence()
                          .Append(MoveLocal(circleRect, endPos, travelTime).Ease(Easing::InOutQuad))
                          .Append(Scale(circleRect, pulseScale, pulseTime).Ease(Easing::OutQuad))
                          .Append(Scale(circleRect, 1, pulseTime).Ease(Easing::InQuad))
                          .AppendCallback(this, [this] { circleRect->SetLocalPosition(startPos); })
                          .LoopForever()
                          .Target(this);
}

}  // namespace odds
