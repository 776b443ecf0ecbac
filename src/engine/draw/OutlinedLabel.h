// A label with a rim around its letters, for text that has to read on any colour.
#pragma once

#include "engine/draw/Label.h"

namespace odds {

class OutlinedLabel : public Label {
 public:
  Color RimTint = kBlack;
  float RimWidth = 0.075f;  // in ems

  void Emit(DrawList& list, const Affine& toScreen, float opacity) override;
};

}  // namespace odds
