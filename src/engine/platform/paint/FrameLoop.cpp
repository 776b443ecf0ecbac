#include "engine/platform/paint/FrameLoop.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/platform/SoundDevice.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace odds {

void FrameLoop::Run(Clock& clock, Events& events) {
  // The events are read once the frame's time has come, so that each frame answers the latest of them.
  for (float seconds = clock.AwaitFrame(); events.Read(); seconds = clock.AwaitFrame()) Turn(seconds);
}

// A frame that would show what the screen shows already is neither painted nor presented, and one whose only
// changes are small idle motions waits its turn; the clock still waits out each frame's time, so a still
// picture leaves the processor idle.
void FrameLoop::Turn(float seconds) {
  _world.Step(seconds);
  _world.Host().Sound().FeedStreams();
  if (_screen.IsHidden()) {
    _screen.Repaint();
    return;
  }
  _world.Draw(_list);
  const bool isNewScene = !std::exchange(_scene, _world.SceneRoot());
  const DrawList* due = _pacer.Due(_list, _world.Inputs().Frame(), isNewScene, Time::Now());
  if (!due && _screen.IsShowing()) return;
  const DrawList& picture = due ? *due : _list;
  _screen.Show(picture, isNewScene ? Painter::Pace::Complete : Painter::Pace::Smooth);
  _pacer.Presented(picture, Time::Now());
}

}  // namespace odds
