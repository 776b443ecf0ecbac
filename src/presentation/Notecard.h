// The index card of a random event. Its title and body write themselves in side by side.
#pragma once

#include <string_view>

#include "presentation/Juice/FancyText.h"

namespace odds {

class Notecard : public Component {
 public:
  Ref<FancyText> Title;
  Ref<FancyText> Body;

  void Set(std::string_view title, std::string_view body) {
    Title->SetText(title, TextEffect::WriteIn);
    Body->SetText(body, TextEffect::WriteIn);
  }
};

}  // namespace odds
