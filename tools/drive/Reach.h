// What a player could see and point at right now, judged by the game's own hit-testing. Points are in the
// world.
#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace odds::Reach {

// Active, and not faded out or on a canvas that is switched off.
bool IsShown(const Object& object);
bool IsOnScreen(const Object& object);
// Whether it has a collider or a handler of its own for the pointer.
bool Listens(const Object& object);

Vec2 CentreOf(const Object& object);
Object* ObjectAt(Vec2 point);
// A point at which the pointer meets the object or something below it: the middle, unless that is covered.
std::optional<Vec2> PointOn(const Object& object);

}  // namespace odds::Reach
