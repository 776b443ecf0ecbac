// A row of buttons of which one is chosen, with a highlight that slides under it.
#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace odds {

class Button;

class SegmentedControl : public Component {
 public:
  struct Segment {
    Ref<class Button> Button;
    bool Enabled = true;
  };

  std::vector<Segment> Segments;
  Ref<Object> Slider;  // optional; a sibling of the buttons
  float AnimationDuration = 0.2f;
  Color SelectedTextColor = kWhite;
  Color UnselectedTextColor{0.5f, 0.5f, 0.5f};
  Event<int> OnSelectionChanged;  // on every click, also of the chosen segment
  int SelectedIndex = 0;          // writing it changes nothing on the screen

  void OnSegmentClicked(int index);
  void SetSegmentEnabled(int index, bool enabled);

 protected:
  void Start() override;

 private:
  bool HasSegment(int index) const { return index >= 0 && index < std::ssize(Segments); }
  void SelectFirstEnabled();
  void UpdateVisuals();
};

}  // namespace odds
