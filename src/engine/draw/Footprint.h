// Where an object shows: for keeping one thing off another.
#pragma once

#include <optional>
#include <span>

#include "engine/Math.h"

namespace odds {

class Object;
class Renderer;

// The smallest upright rectangle around what shows of the object and everything below it: its sprites and
// pictures, and the text of its labels. Faint things, such as shadows, and what fills the whole view do not
// count. Nothing, when none of it shows.
std::optional<Rect> Footprint(const Object& object);
// The same of one renderer alone.
std::optional<Rect> DrawnRect(Renderer& renderer);

Rect Joined(const Rect& a, const Rect& b);
// Whether `inner` lies wholly inside `outer`.
bool Holds(const Rect& outer, const Rect& inner);
Rect Grown(const Rect& rect, float margin);
Rect Shifted(const Rect& rect, Vec2 by);
// The area that the two have in common.
float OverlapArea(const Rect& a, const Rect& b);
float OverlapArea(const Rect& rect, std::span<const Rect> others);

}  // namespace odds
