// A pill-shaped switch between a few named choices.
#pragma once

#include <string>
#include <vector>

#include "menus/SegmentedControl.h"
#include "scenes/Kit.h"

namespace odds {

// Each segment's object is named after its caption.
SegmentedControl& AddSwitch(Object& parent, std::string name, const std::vector<std::string>& captions, Vec2 at,
                            Vec2 segmentSize, float textSize);

}  // namespace odds
