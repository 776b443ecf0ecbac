// What the tutorial says and asks for, lesson by lesson.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace odds {

class TutorialTrack;

inline constexpr Vec2 kInstructionBoxSize{570, 300};

// The first is the one that a new run opens with.
std::vector<Ref<TutorialTrack>> AddTutorialTracks(Object& parent, bool phone);

}  // namespace odds
