#include <fmt/core.h>

#include <set>

#include "engine/draw/DrawList.h"
#include "gallery/Tour.h"
#include "scenes/Kit.h"
#include "support/GameTest.h"

namespace odds {
namespace {

constexpr float kSmallestText = 26;
constexpr float kRounding = 0.5f;

// At this height a pixel is a canvas unit.
std::string SmallText() {
  DrawList list;
  World::Current().Draw(list);
  std::string text;
  for (const auto& quad : list.Quads) {
    const auto* glyph = std::get_if<GlyphQuad>(&quad);
    if (glyph && glyph->Tint.A > 0 && glm::length(glyph->Place.AxisY) < kSmallestText - kRounding)
      text += static_cast<char>(glyph->Character);
  }
  return text;
}

std::vector<std::string> SmallButtons(const Driver& game) {
  std::vector<std::string> names;
  for (const auto& [object, text] : game.List()) {
    const Vec2 size = object->WorldRect().Size() * kCanvasUnits;
    if (object->Get<Button>() && std::min(size.x, size.y) < kTouchSize - kRounding) names.push_back(object->Name);
  }
  return names;
}

using Layout = BothPlatformsTest;
INSTANTIATE_TEST_SUITE_P(On, Layout, testing::Bool(), PlatformName);

// A missing sprite or clip is an error in the log, and the tour shows every screen and every item.
TEST_P(Layout, EveryScreenHasItsAssetsAndNothingTooSmall) {
  options.FrameSeconds = 1.f / 30;
  for (const Tour::Chapter& chapter : Tour::Chapters()) {
    Tour(options, [&](Driver& driver, const std::string& sight) {
      if (chapter.Walk == Tour::Chapters().back().Walk) return;
      SCOPED_TRACE(fmt::format("{}-{}", chapter.Name, sight));
      EXPECT_EQ(SmallText(), "");
      EXPECT_THAT(options.Phone ? SmallButtons(driver) : std::vector<std::string>{}, testing::IsEmpty());
    }).Take(chapter);
  }
}

}  // namespace
}  // namespace odds
