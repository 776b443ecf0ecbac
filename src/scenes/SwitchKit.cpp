/*
 * Builds a track of equal touch segments and one slider panel, and hands both to a
 * SegmentedControl that keeps the segments in caption order.
 */
#include "scenes/SwitchKit.h"

namespace odds {

SegmentedControl& AddSwitch(Object& parent, std::string name, const std::vector<std::string>& captions, Vec2 at,
                            Vec2 segmentSize, float textSize) {
  constexpr float kRim = 8;
  const Vec2 size{segmentSize.x * static_cast<float>(captions.size()), segmentSize.y};
  Object& track = AddPanel(parent, std::move(name), at, size, Color::Hex(0x0C332F)).Owner();
  auto& control = track.Add<SegmentedControl>();
  control.SelectedTextColor = Palettes::kInk;
  control.UnselectedTextColor = Palettes::kCream;

  // The middle of the first segment: three of 200 make a track of 600, so the places are -200, 0
  // and 200. The slider starts on the first.
  Vec2 place{(segmentSize.x - size.x) / 2, 0};
  control.Slider = AddPanel(track, "Slider", place, segmentSize - 2 * kRim, Palettes::kMoney).Owner();
  for (const std::string& caption : captions) {
    Object& segment = AddTouchArea(track, caption, place, segmentSize);
    control.Segments.push_back({MakeClickable(segment)});
    AddLabel(segment, "Caption", caption, {}, segmentSize - 4 * kRim, {.Size = textSize});
    place.x += segmentSize.x;
  }
  return control;
}

}  // namespace odds
