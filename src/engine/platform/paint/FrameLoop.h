// The window's loop: it steps the world every frame, and paints and presents what the pacer says is due. It
// reaches the machine through three seams: a clock, the events and a screen. The window supplies the real ones;
// a headless run may supply its own, and so run the very same loop.
#pragma once

#include "engine/draw/DrawList.h"
#include "engine/platform/paint/Painter.h"
#include "engine/platform/paint/PresentPacer.h"
#include "engine/scene/Ref.h"

namespace odds {

class Object;
class World;

class FrameLoop {
 public:
  class Clock {
   public:
    virtual ~Clock() = default;
    // Waits out the frame's time, and returns the seconds since the frame before.
    virtual float AwaitFrame() = 0;
  };

  class Events {
   public:
    virtual ~Events() = default;
    // Hands the world's input queue whatever has come, and returns false once the window has been closed.
    virtual bool Read() = 0;
  };

  class Screen {
   public:
    virtual ~Screen() = default;
    // Minimised or hidden: nothing painted would be seen.
    virtual bool IsHidden() const = 0;
    // Whether it shows in full the picture painted last.
    virtual bool IsShowing() const = 0;
    // For when what it shows can no longer be trusted.
    virtual void Repaint() = 0;
    // Paints the picture and presents it.
    virtual void Show(const DrawList& picture, Painter::Pace pace) = 0;
  };

  FrameLoop(World& world, Screen& screen) : _world(world), _screen(screen) {}

  // Steps, draws and presents frame after frame, until the events say that the window has been closed.
  void Run(Clock& clock, Events& events);

 private:
  void Turn(float seconds);

  World& _world;
  Screen& _screen;
  DrawList _list;
  PresentPacer _pacer;
  Ref<Object> _scene;
};

}  // namespace odds
