// Handwritten index cards, and labels that animate their text.
#pragma once

#include <string>

#include "presentation/Notecard.h"
#include "scenes/Kit.h"

namespace odds {

inline constexpr Vec2 kNotecardSize{520, 380};  // canvas units

// A card in the world, with room for a title and five ruled lines of about 30 letters. Move or scale its
// object as a whole.
Notecard& AddNotecard(Object& parent, std::string name, Vec2 at, float tilt = -3,
                      const char* layer = Layers::kControls);

// Adds a FancyText to the label's object.
FancyText& AddFancyText(Label& label);

}  // namespace odds
