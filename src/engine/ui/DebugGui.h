// A bare panel for debug switches, declared anew on every frame in which it is wanted and drawn over the game.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace odds {

class DrawList;

namespace DebugGui {

// Starts a box, in pixels from the window's top left. Labels and buttons stack down it.
void BeginArea(Vec2 topLeft, Vec2 size);
void Label(std::string_view text);
bool Button(std::string_view text);  // whether it was pressed on this frame

void BeginFrame();
void Emit(DrawList& list);

}  // namespace DebugGui
}  // namespace odds
