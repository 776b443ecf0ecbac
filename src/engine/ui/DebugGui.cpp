/*
 * Gathers boxes while the frame's code declares them, and turns them into quads in Emit. BeginArea
 * adds the panel and sets the unfilled space, from whose top each label or button cuts a row.
 * Boxes are drawn in the order of declaration, which puts the panel behind its rows. A button is
 * tested as it is declared, against the rectangle it will be drawn in.
 */
#include "engine/ui/DebugGui.h"

#include <string>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/TextLayout.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace odds::DebugGui {
namespace {

constexpr int kTextSize = 16;
constexpr float kRowHeight = 28;
constexpr float kGap = 6;
constexpr Color kAreaColour = kBlack.WithAlpha(0.75f);
constexpr Color kButtonColour = Color::Hex(0x505050);

struct Box {
  Rect Place;
  Color Fill;
  std::string Text;
};

std::vector<Box> boxes;
Rect unfilled;

Rect AddRow(std::string_view text, Color fill) {
  // Y points up. With the top at 300, the row spans 272 to 300 and the next one starts at 266.
  const Rect row{{unfilled.Min.x, unfilled.Max.y - kRowHeight}, unfilled.Max};
  unfilled.Max.y -= kRowHeight + kGap;
  boxes.push_back({row, fill, std::string(text)});
  return row;
}

void EmitText(DrawList& list, const Box& box) {
  FontMetrics& fonts = Platform::Current().Fonts();
  const TextLayout layout(box.Text, {}, fonts);
  // The layout measures in units of the text size: a width of 3 starts 24 pixels left of the
  // centre.
  const Vec2 start = box.Place.Centre() - Vec2(layout.Width(), fonts.CapHeight({})) * (kTextSize / 2.f);
  for (const TextLayout::Glyph& glyph : layout.Lines().front()) {
    const Affine place{{kTextSize, 0}, {0, kTextSize}, glm::round(start + Vec2(glyph.Left * kTextSize, 0))};
    if (!glyph.IsBlank()) list.Quads.emplace_back(GlyphQuad{glyph.Face, glyph.Code, kTextSize, place});
  }
}

}  // namespace

void BeginArea(Vec2 topLeft, Vec2 size) {
  // Flips y: in a window 720 high, an area 200 high and 10 from the top has its bottom at 510.
  const Vec2 bottomLeft(topLeft.x, Camera::ScreenSize().y - topLeft.y - size.y);
  boxes.push_back({{bottomLeft, bottomLeft + size}, kAreaColour});
  unfilled = {bottomLeft + kGap, bottomLeft + size - kGap};
}

void Label(std::string_view text) { AddRow(text, kBlack.WithAlpha(0)); }

bool Button(std::string_view text) {
  return AddRow(text, kButtonColour).Contains(Input::Frame().Pointer) && Input::Frame().Pressed;
}

void BeginFrame() { boxes.clear(); }

void Emit(DrawList& list) {
  for (const Box& box : boxes) {
    const Vec2 size = box.Place.Size();
    list.Quads.emplace_back(SpriteQuad{.Place = {{size.x, 0}, {0, size.y}, box.Place.Min}, .Tint = box.Fill});
    if (!box.Text.empty()) EmitText(list, box);
  }
}

}  // namespace odds::DebugGui
