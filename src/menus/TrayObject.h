// One tray's card in the carousel. A locked tray keeps its secret.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

class Image;
class Label;
struct TrayData;

class TrayObject : public Component {
 public:
  Ref<Label> nameText;
  Ref<Label> descriptionText;
  Ref<Image> image;
  Ref<Object> lockIcon;  // optional; it shows in place of the picture

  void SetData(const TrayData& tray, bool isLocked);
  void SetWidth(float width) { Owner().Size.x = width; }
};

}  // namespace odds
