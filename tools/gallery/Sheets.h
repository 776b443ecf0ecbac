// Contact sheets of the game's drawings, at the size they are played at.
#pragma once

#include <span>

namespace odds {

class Object;

struct Sheet {
  const char* Name;
  void (*Fill)(Object& canvas);
};

std::span<const Sheet> AllSheets();
// Covers the running game's scene with the sheet.
void LayOut(const Sheet& sheet);

}  // namespace odds
