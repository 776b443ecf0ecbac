/*
 * Holds which segment is chosen and which are enabled, and redraws buttons, labels and slider from
 * that state after each change. Only an accepted click raises OnSelectionChanged; a choice that
 * moves because its segment was disabled does not.
 */
#include "menus/SegmentedControl.h"

#include <algorithm>

#include "engine/draw/Label.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"

namespace odds {

void SegmentedControl::Start() {
  for (int i = 0; HasSegment(i); ++i) Segments[i].Button->OnClick.Add(this, [this, i] { OnSegmentClicked(i); });
  UpdateVisuals();
}

// Can be called from code as well as by a button, so it checks range and Enabled itself. The
// visuals are updated before the listeners run.
void SegmentedControl::OnSegmentClicked(int index) {
  if (!HasSegment(index)) return Log::Warning("OnSegmentClicked: index {} out of range", index);
  if (!Segments[index].Enabled) return Log::Info("Segment {} is not enabled, ignoring click", index);
  SelectedIndex = index;
  UpdateVisuals();
  OnSelectionChanged.Raise(index);
}

void SegmentedControl::SetSegmentEnabled(int index, bool enabled) {
  if (!HasSegment(index)) return Log::Warning("SetSegmentEnabled: index {} out of range", index);
  Segments[index].Enabled = enabled;
  // The flag is already cleared here, so the search cannot pick the same segment again. If no
  // other is enabled, SelectedIndex stays where it was.
  if (!enabled && index == SelectedIndex) SelectFirstEnabled();
  UpdateVisuals();
}

void SegmentedControl::SelectFirstEnabled() {
  const auto first = std::ranges::find_if(Segments, &Segment::Enabled);
  if (first == Segments.end()) return Log::Warning("No segments enabled after disabling this one!");
  SelectedIndex = static_cast<int>(first - Segments.begin());
}

void SegmentedControl::UpdateVisuals() {
  for (int i = 0; HasSegment(i); ++i) {
    Button& button = *Segments[i].Button;
    button.Interactable = Segments[i].Enabled;
    for (Label* label : button.Owner().GetAllBelow<Label>()) {
      // Stops an earlier tint, which would otherwise compete with the new one for the label's
      // colour.
      KillTweensOf(label);
      Tint(label, i == SelectedIndex ? SelectedTextColor : UnselectedTextColor, AnimationDuration);
    }
  }
  if (Slider && HasSegment(SelectedIndex)) {
    KillTweensOf(Slider);
    // The button's local x can be used directly only because the slider shares its parent.
    MoveLocalX(Slider, Segments[SelectedIndex].Button->LocalPosition().x, AnimationDuration);
  }
}

}  // namespace odds
