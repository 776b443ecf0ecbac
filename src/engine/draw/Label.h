// Rich text in its object's rectangle, in the world or on a canvas. It knows <b>, <color=#RRGGBB> and line
// breaks. It centres on its capitals, and shrinks until it fits; a side of 0 sets no limit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Font.h"
#include "engine/draw/Renderer.h"

namespace odds {

enum class Align { Start, Centre, End };  // left or top first

class Label : public Renderer {
 public:
  Label();
  ~Label() override;

  std::string Text;
  Typeface Family = Typeface::Print;
  bool Bold = true;
  float FontSize = 32;      // the em, in its object's units
  float LineHeight = 1.2f;  // in ems
  Align Horizontal = Align::Centre;
  Align Vertical = Align::Centre;
  bool Wraps = false;  // at the rectangle's width

  // The room that the text needs at its full size, wrapped if it wraps.
  Vec2 PreferredSize();
  // The text as a reader sees it, without tags.
  std::string PlainText() const;
  void Emit(DrawList& list, const Affine& toScreen, float opacity) override;

 private:
  struct Cache;
  Cache& FreshCache();

  std::unique_ptr<Cache> _cache;
  std::optional<Affine> _drawnAt;
  std::optional<Affine> _drawnBefore;
  uint64_t _drawnOnFrame = 0;
};

}  // namespace odds
