/*
 * Checks text from markup to glyphs: first tag parsing and stripping, then line breaking under a
 * font whose glyphs are all one unit wide, then a real Label in a stepped world. The parsing and
 * breaking tests need no world. The Label tests share a fixture whose Draw steps one frame, emits
 * the label under a given zoom and hands back the glyph quads for measuring.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/WorldTest.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Label.h"
#include "engine/draw/RichText.h"
#include "engine/draw/TextLayout.h"

namespace odds {
namespace {

TEST(RichTextTest, OnlyWellFormedTagsAreTags) {
  // A malformed tag such as <color=#12> stays in the text as written, while a well-formed tag is
  // removed even when nothing opens or closes it.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>+4</b> <color=#F68014>Mult</color>", "+4 Mult"},
      {"</b></color>stray <b>open", "stray open"},
      {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
      {"<i>a <color=#12>b <color=#GGGGGG>c <color=#", "<i>a <color=#12>b <color=#GGGGGG>c <color=#"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::WithoutTags(text), plain);
}

TEST(RichTextTest, TagsNestAndBrokenUtf8CostsOneCharacter) {
  // One </b> closes one of the two <b> tags, so the dash is still bold. The byte \xC3 promises a
  // second byte that never comes; it must turn into a single U+FFFD without swallowing the <
  // behind it, or </color> would be lost and z would be red.
  const auto text = RichText::Parse("<color=#FF0000><b><b>é</b><color=#0000FF>—</color></b>\xC3</color>z");
  ASSERT_EQ(text.size(), 4u);
  using testing::FieldsAre;
  EXPECT_THAT(text[0], FieldsAre(U'é', true, Color::Hex(0xFF0000)));
  EXPECT_THAT(text[1], FieldsAre(U'—', true, Color::Hex(0x0000FF)));
  EXPECT_THAT(text[2], FieldsAre(U'\uFFFD', false, Color::Hex(0xFF0000)));
  EXPECT_THAT(text[3], FieldsAre(U'z', false, std::nullopt));
}

struct SquareFont : FontMetrics {
  float Advance(FontFace, char32_t) override { return 1; }
  float Kerning(FontFace, char32_t, char32_t) override { return 0; }
  float CapHeight(FontFace) override { return 1; }
};

TEST(TextLayoutTest, LinesBreakBetweenWords) {
  // With every advance at 1, Break(5) fits five glyphs: "ab cd" fills a line exactly and "ef"
  // moves on. Spaces at a break vanish, a word that is too long gets a line to itself, a tag
  // inside a word offers no break, and empty text yields no line at all.
  const std::pair<const char*, const char*> cases[] = {
      {"ab cd ef", "ab cd|ef|"},     {"abcde   f", "abcde|f|"},      {"a enormous b", "a|enormous|b|"},
      {"a\n\nb cdef", "a||b|cdef|"}, {"abc d<b>ef</b>", "abc|def|"}, {"", ""},
  };
  SquareFont font;
  for (const auto& [text, expected] : cases) {
    TextLayout layout(text, {}, font);
    layout.Break(5);
    std::string lines;
    for (const TextLayout::Line line : layout.Lines()) {
      for (const TextLayout::Glyph& glyph : line) lines += static_cast<char>(glyph.Code);
      lines += '|';
    }
    EXPECT_EQ(lines, expected);
  }
}

class LabelTest : public WorldTest {
 protected:
  std::vector<GlyphQuad> Draw(float zoom = 1) {
    Step();
    DrawList list;
    label.Emit(list, {{zoom, 0}, {0, zoom}}, 1);
    std::vector<GlyphQuad> glyphs;
    // std::get throws if the label ever emits a quad of another kind, which fails the test.
    for (const auto& quad : list.Quads) glyphs.push_back(std::get<GlyphQuad>(quad));
    return glyphs;
  }

  Object& box = Scene::Create("Box");
  Label& label = box.Add<Label>();
};

TEST_F(LabelTest, TextShrinksIntoItsBoxOnlyWhenItMust) {
  label.Text = "Gives four mult for every vowel in the word";
  box.Size = {200, 70};
  for (const bool wraps : {false, true}) {
    label.Wraps = wraps;
    Draw();
    for (const GlyphQuad& glyph : Draw()) {
      const Vec2 extent(platform.Fonts().Advance(glyph.Face, glyph.Character),
                        platform.Fonts().CapHeight(glyph.Face));
      const Rect ink = glyph.Place * Rect{{0, 0}, extent};
      // The box is enlarged by two units each way, so ink may overhang its edge slightly.
      const Rect room = Rect::Around({}, box.Size + 2.f);
      EXPECT_TRUE(room.Contains(ink.Min) && room.Contains(ink.Max));
      EXPECT_GE(glyph.PixelSize, wraps ? 18 : 9);
    }
  }
  // Given the size it asks for, the text must come back to its full 32 pixels after having been
  // shrunk.
  box.Size = label.PreferredSize();
  Draw();
  EXPECT_EQ(Draw().front().PixelSize, 32);
  label.Text = "New";
  EXPECT_EQ(Draw().size(), 3u);
}

TEST_F(LabelTest, GrowingTextUsesFewSizesAndRestingTextSitsOnPixels) {
  label.Text = "Wow";
  std::set<int> sizes;
  // About 75 zoom steps may use at most six pixel sizes between them.
  for (float zoom = 0.5f; zoom < 2; zoom += 0.02f) sizes.insert(Draw(zoom).front().PixelSize);
  EXPECT_LE(sizes.size(), 6u);

  // The first draw brings the zoom to 1.3 and the second repeats it, so the text counts as
  // resting. Its size is then exact, 32 * 1.3 = 41.6 rounded to 42, and its origins are whole
  // pixels.
  Draw(1.3f);
  for (const GlyphQuad& glyph : Draw(1.3f)) {
    EXPECT_EQ(glyph.PixelSize, 42);
    EXPECT_FLOAT_EQ(glyph.Place.AxisY.y, 42);
    EXPECT_EQ(glyph.Place.Origin, glm::round(glyph.Place.Origin));
  }
}

TEST_F(LabelTest, PairsAreKerned) {
  const FontFace face{Typeface::Print, true};
  EXPECT_LT(platform.Fonts().Kerning(face, U'A', U'V'), -0.01f);
  EXPECT_NEAR(platform.Fonts().Kerning(face, U'H', U'H'), 0, 0.005f);
}

}  // namespace
}  // namespace odds
