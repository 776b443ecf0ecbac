// Arranges the active children of an object by their sizes, every frame and on demand.
#pragma once

#include <span>

#include "engine/draw/Label.h"
#include "engine/scene/Component.h"

namespace odds {

class LayoutGroup : public Component {
 public:
  enum class Flow { Row, Column, Grid };

  Flow Direction = Flow::Column;
  int Columns = 1;  // of a grid
  Vec2 Spacing{};
  Vec2 Padding{};
  Align Horizontal = Align::Centre;
  Align Vertical = Align::Centre;
  // Whether the object's own rectangle takes the size of what it holds.
  bool FitsWidth = false;
  bool FitsHeight = false;

  // Inner groups first.
  void Rebuild();

 protected:
  void LateUpdate() override;

 private:
  void Arrange(std::span<Object* const> children);
};

// Makes a child of a layout group as large as the text of its label.
class FitToText : public Component {
 public:
  bool FitsWidth = false;
  bool FitsHeight = true;
};

// Takes a child out of its group's flow, and keeps it as large as the group plus a margin: a backing.
class Backdrop : public Component {
 public:
  Vec2 Margin{};
};

}  // namespace odds
