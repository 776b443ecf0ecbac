#include <fmt/core.h>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Footprint.h"
#include "engine/draw/Label.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gallery/Tour.h"
#include "match/ActionZoneManager.h"
#include "match/Draggable.h"
#include "match/EndRound.h"
#include "match/MobileActionZone.h"
#include "presentation/DraggableVisual.h"
#include "presentation/HighlightCircle.h"
#include "presentation/TooltipManager.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStep.h"
#include "scenes/Kit.h"
#include "support/GameTest.h"

namespace odds {
namespace {

constexpr float kSmallestText = 26;
constexpr float kRounding = 0.5f;
constexpr float kEdgeMargin = 16;             // canvas units
constexpr float kSummaryMargin = 48;          // canvas units
constexpr float kTouchBeyondPicture = 0.25f;  // world units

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

}  // namespace

// Beside the chapter rather than in the unnamed namespace, where the test framework would not find it.
static void PrintTo(const Tour::Chapter& chapter, std::ostream* out) { *out << chapter.Name; }

namespace {

class Screens : public GameTest, public testing::WithParamInterface<Tour::Chapter> {};
INSTANTIATE_TEST_SUITE_P(Of, Screens, testing::ValuesIn(Tour::Chapters()), testing::PrintToStringParamName());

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

std::string Describe(const Rect& rect) {
  return fmt::format("({}, {})-({}, {})", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

// Everything that is drawn of it and of its draggables, whose visuals live elsewhere.
std::vector<Rect> Shown(const Object& object) {
  std::vector<Rect> rects;
  if (!object.IsActiveInScene()) return rects;
  if (const std::optional<Rect> rect = Footprint(object)) rects.push_back(*rect);
  for (const Draggable* draggable : object.GetAllBelow<Draggable>()) {
    if (draggable->visual && draggable->visual->Owner().IsActiveInScene()) {
      if (const std::optional<Rect> rect = Footprint(draggable->visual->Owner())) rects.push_back(*rect);
    }
  }
  return rects;
}

void CollectNamed(Object& object, std::string_view name, std::vector<Object*>& found) {
  if (object.Name == name) found.push_back(&object);
  for (const auto& child : object.Children()) CollectNamed(*child, name, found);
}

std::vector<Object*> AllNamed(std::string_view name) {
  std::vector<Object*> found;
  if (name.empty()) return found;
  for (Object* root : Scene::Roots()) CollectNamed(*root, name, found);
  return found;
}

// What a step lifts, points at or speaks of stays in sight; the note, the ring and its hand stay in the picture
// that the game draws, which a tall or wide window shows table around;
// the ring touches no other button, and the note's icons no words.
void ExpectTheTutorialToHideNothing(const std::string& sight) {
  const TutorialManager& tutorial = TutorialManager::Instance();
  const TutorialStep* step = tutorial.ShownStep();
  if (!step || !tutorial.InstructionContainer->IsActiveInScene()) return;
  const Rect picture = Camera::Picture();
  // Piece by piece: the icons stand out of the box's corners.
  std::vector<Rect> note;
  for (const Object* part : {tutorial.InstructionContainer.Get(), &tutorial.NextButton->Owner()}) {
    for (Renderer* drawn : part->GetAllBelow<Renderer>()) {
      if (const std::optional<Rect> rect = DrawnRect(*drawn)) note.push_back(*rect);
    }
  }
  std::vector<std::string> names = step->HighlightObjectsByName;
  names.insert(names.end(), step->KeepInSight.begin(), step->KeepInSight.end());
  names.push_back(step->FocusObjectOne);
  names.push_back(step->FocusObjectTwo);
  for (const std::string& name : names) {
    for (const Object* named : AllNamed(name)) {
      for (const Rect& kept : Shown(*named)) {
        for (const Rect& part : note) {
          EXPECT_FALSE(part.Overlaps(kept))
              << sight << ": the note at " << Describe(part) << " covers " << name << " at " << Describe(kept);
        }
      }
    }
  }
  for (const Rect& part : note) EXPECT_TRUE(Holds(picture, part)) << sight << ": the note is cut off";

  const HighlightCircle& circle = HighlightCircle::Instance();
  if (circle.Owner().IsActiveInScene()) {
    for (const Rect& ring : Shown(circle.Owner())) {
      EXPECT_TRUE(Holds(picture, ring)) << sight << ": the ring or its hand is cut off";
      for (const Rect& part : note) EXPECT_FALSE(part.Overlaps(ring)) << sight << ": the note covers the ring";
    }
    const Rect ring = Footprint(circle.Image->Owner()).value_or(Rect{});
    const Rect line = Grown(ring, -circle.Padding);  // the glow may spill over
    for (const Button* button : Scene::FindAll<Button>()) {
      const Object& other = button->Owner();
      const bool isMarked =
          circle.Target() && (other.IsWithin(*circle.Target()) || circle.Target()->IsWithin(other));
      if (!isMarked && !other.IsWithin(*tutorial.CanvasObject)) {
        EXPECT_FALSE(line.Overlaps(other.WorldRect())) << sight << ": the ring covers " << other.Name;
      }
    }
  }

  for (const Image* icon : {tutorial.Icon.Get(), tutorial.BagIcon.Get()}) {
    if (!icon->Owner().IsActiveInScene()) continue;
    for (Label* label : Scene::FindAll<Label>()) {
      if (label->Owner().IsWithin(*tutorial.CanvasObject)) continue;
      const std::optional<Rect> words = DrawnRect(*label);
      if (!words) continue;
      EXPECT_FALSE(icon->Owner().WorldRect().Overlaps(*words)) << sight << ": an icon covers " << label->Text;
    }
  }
}

// An offer's card leaves it and the other offers in sight: what can be touched of them, for their pictures
// have soft glows around them. The touch area runs a little past the picture, and a card may come that near.
void ExpectTooltipsToHideNoOffer(const std::string& sight) {
  const TooltipManager* tooltips = TooltipManager::TryGetInstance();
  if (!tooltips || !tooltips->IsShowing()) return;
  const Object& explained = tooltips->tooltip->itemCollider->Owner();
  const auto* item = explained.GetAbove<Draggable>();
  if (!item || !item->IsOffer()) return;
  const std::optional<Rect> card = Footprint(*tooltips->tooltip->rectTransform);
  ASSERT_TRUE(card) << sight;
  for (const Draggable* offer : Scene::FindAll<Draggable>()) {
    if (!offer->IsOffer() || !offer->BoxCollider) continue;
    const Rect touched = Grown(offer->BoxCollider->Bounds(), -kTouchBeyondPicture);
    EXPECT_FALSE(card->Overlaps(touched))
        << sight << ": the card at " << Describe(*card) << " covers " << offer->Owner().Name << " at "
        << Describe(touched) << ", explaining " << explained.Name;
  }
}

// What a drop target says is not under the finger, nor under the thing in it.
void ExpectDropTargetsToBeReadable(const std::string& sight) {
  const ActionZoneManager& zones = ActionZoneManager::Instance();
  if (!zones.activeDraggable || !zones.activeDraggable->visual) return;
  const std::vector<Rect> dragged = Shown(zones.activeDraggable->visual->Owner());
  for (const MobileActionZone* zone : {zones.BuyZone.Get(), zones.SellZone.Get(), zones.UseZone.Get()}) {
    if (!zone->IsOpen()) continue;
    for (const Label* label : zone->Owner().GetAllBelow<Label>()) {
      if (!label->Owner().IsActiveInScene()) continue;
      for (const Rect& words : Shown(label->Owner())) {
        for (const Rect& held : dragged) {
          EXPECT_FALSE(words.Overlaps(held)) << sight << ": the dragged thing hides " << label->Text;
        }
      }
    }
  }
}

// A button that touches the edge of the picture looks cut off, and is hard to hit.
void ExpectButtonsClearOfTheEdges(const std::string& sight) {
  const Rect inside = Grown(Camera::Picture(), -kEdgeMargin / kCanvasUnits);
  for (const Button* button : Scene::FindAll<Button>()) {
    const Rect rect = button->Owner().WorldRect();
    if (!Camera::Picture().Overlaps(rect)) continue;  // parked off the stage
    EXPECT_TRUE(Holds(inside, rect)) << sight << ": " << button->Owner().Name;
  }
}

// The summary's buttons stand on the envelope, which runs on past the bottom of the picture: close to that edge
// they look cut off.
void ExpectTheSummaryButtonsAboveTheBottom(const std::string& sight) {
  const EndRound* summary = EndRound::TryGetInstance();
  if (!summary || !summary->Buttons->IsActiveInScene()) return;
  for (const Button* button : summary->Buttons->GetAllBelow<Button>()) {
    const float above = button->Owner().WorldRect().Min.y - Camera::Picture().Min.y;
    EXPECT_GE(above * kCanvasUnits, kSummaryMargin) << sight << ": " << button->Owner().Name;
  }
}

struct Shape {
  const char* Name;
  Driver::Options Screen;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.Name; }

const Shape kShapes[] = {{"Wide", {.ScreenSize = {1920, 1080}}},
                         {"Square", {.ScreenSize = {1024, 768}}},
                         {"Ultrawide", {.ScreenSize = {2560, 1080}}},
                         {"Tall", {.ScreenSize = {1080, 1920}}},
                         {"Phone", {.Phone = true, .ScreenSize = {2340, 1080}}},
                         {"UprightPhone", {.Phone = true, .ScreenSize = {1080, 2340}}}};

constexpr std::string_view kMeasured[] = {"tutorial", "tooltip", "shop", "summary"};

class Layout : public GameTest, public testing::WithParamInterface<std::tuple<Shape, std::string_view>> {};
INSTANTIATE_TEST_SUITE_P(Of, Layout, testing::Combine(testing::ValuesIn(kShapes), testing::ValuesIn(kMeasured)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param).Name) + "_" +
                                  std::string(std::get<1>(param.param));
                         });

// Notes, rings, cards and labels find a place where they hide nothing that the player is to look at, at every
// shape of window.
TEST_P(Layout, HidesNothingThatThePlayerIsMeantToSee) {
  const auto& [shape, chapterName] = GetParam();
  const auto chapter = std::ranges::find(Tour::Chapters(), chapterName, &Tour::Chapter::Name);
  Driver::Options screen = shape.Screen;
  screen.FrameSeconds = 1.f / 30;
  Tour(screen, [](Driver&, const std::string& sight) {
    ExpectTheTutorialToHideNothing(sight);
    ExpectTooltipsToHideNoOffer(sight);
    ExpectDropTargetsToBeReadable(sight);
    ExpectButtonsClearOfTheEdges(sight);
    ExpectTheSummaryButtonsAboveTheBottom(sight);
  }).Take(*chapter);
}

}  // namespace
}  // namespace odds
