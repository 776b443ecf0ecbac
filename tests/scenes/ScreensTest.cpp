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
    if (object->Get<Button>() && std::min(size.x, size.y) < kTouchSize - kRounding)
      names.push_back(object->Name);
  }
  return names;
}

class Screens : public GameTest, public testing::WithParamInterface<Tour::Chapter> {};
INSTANTIATE_TEST_SUITE_P(Of, Screens, testing::ValuesIn(Tour::Chapters()),
                         [](const auto& chapter) { return chapter.param.Name; });

// A missing sprite or clip is an error in the log, and the tour shows every screen and every item. The phone
// has the wordier hints, and the only limit on buttons.
TEST_P(Screens, HaveTheirAssetsAndNothingTooSmallOnAPhone) {
  Tour({.Phone = true, .FrameSeconds = 1.f / 30}, [](Driver& driver, const std::string& sight) {
    const bool isSheet = GetParam().Name == std::string_view("sheet");
    const bool hasGrowingPopUps = sight.starts_with("scoring");
    if (isSheet || hasGrowingPopUps) return;
    EXPECT_EQ(SmallText(), "") << sight;
    EXPECT_THAT(SmallButtons(driver), testing::IsEmpty()) << sight;
  }).Take(GetParam());
}

}  // namespace
}  // namespace odds
