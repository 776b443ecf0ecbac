// The one camera. It always shows the whole 40 x 22.5 world units of the game; a window of another shape
// shows more table. Screen points are pixels, counted from the bottom left.
#pragma once

#include "engine/Math.h"

namespace odds {

class Object;

// A canvas has this many units to the world's one, which makes the game 1920 x 1080.
inline constexpr float kCanvasUnits = 48;

namespace Camera {

inline constexpr Vec2 kGameSize{40, 22.5f};
// Whatever the window's shape, nothing but the table shows outside this: park things beyond it.
inline constexpr Vec2 kStageSize{53, 30};

// The object that the view is centred on.
Object& Main();
Vec2 ScreenSize();
float PixelsPerUnit();
Affine ToScreen();
Vec2 WorldToScreen(Vec2 world);
Vec2 ScreenToWorld(Vec2 screen);
Rect View();
Rect Stage();
// What the game draws on: the window, but no more of it than the stage.
Rect Picture();

}  // namespace Camera
}  // namespace odds
