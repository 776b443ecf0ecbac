// Pages that slide up over the game. They start hidden, and their dimmer keeps the pointer off what is below.
#pragma once

#include <string>

#include "presentation/ScreenOverlay.h"
#include "scenes/Kit.h"

namespace odds {

// Only the dimmer and an empty Modal, which is a canvas the size of the screen. `parent` is in the world.
ScreenOverlay& AddOverlay(Object& parent, std::string name, int order = 0);

struct Page {
  // What the title and the closing button take of the sheet's top and bottom.
  static constexpr float kHeader = 150;
  static constexpr float kFooter = 170;

  ScreenOverlay& Overlay;
  Object& Sheet;  // light paper, in canvas units from its centre
  Label& Title;
};

// A framed sheet of paper with a title, in the middle of the screen. The frame is part of `size`.
Page AddPage(Object& parent, std::string name, std::string title, Vec2 size, int order = 0);
// A button at the foot of the sheet, not yet bound to anything.
Button& AddFooterButton(const Page& page, std::string name, std::string caption);
// The same, named "CloseButton", and it hides the page.
Button& AddCloseButton(const Page& page, std::string caption = "Close");

}  // namespace odds
