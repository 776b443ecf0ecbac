/*
 * Paints draw lists into memory and checks the pixels, the area painted and the number of frames.
 * `PaintTest` builds a canvas and takes whole screenshots of it. Tests about what carries over
 * from one frame to the next make their own `Painter` and keep it, over a plain bitmap, a
 * `FrameCounter` or the pair in `PaintedTwice`. The last test fills an `Atlas` directly, with no
 * world or painter.
 */
#include <gmock/gmock.h>

#include <functional>
#include <iterator>
#include <utility>

#include "engine/WorldTest.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Label.h"
#include "engine/platform/Resources.h"
#include "engine/platform/paint/Atlas.h"
#include "engine/platform/paint/BitmapSurface.h"
#include "engine/platform/paint/Painter.h"
#include "engine/platform/sdl/FontFiles.h"
#include "engine/ui/Canvas.h"

namespace odds {
namespace {

// Keeps no pixels, but counts the frames painted on it. Its size can change, as a window's does.
class FrameCounter final : public Surface {
 public:
  Vec2Int Size() const override { return size; }
  std::unique_ptr<Texture> MakeTexture(Vec2Int textureSize) override { return _store.MakeTexture(textureSize); }
  // A clear stands for a frame, so the count is right only while the painter clears once in each
  // frame that it paints.
  void Clear(const Rect& /*area*/) override { ++frames; }
  void Draw(const Texture& /*texture*/, std::span<const TexturedQuad> /*quads*/,
            const Rect& /*clip*/) override {}

  Vec2Int size{1920, 1080};
  int frames = 0;

 private:
  // Only makes textures. Nothing is drawn on it, so one pixel is enough.
  BitmapSurface _store{{1, 1}};
};

// A bitmap that adds up the area that it is asked to clear, which is the area that a frame paints. One that
// forgets its picture is painted in full each time.
class MeteredBitmap final : public Surface {
 public:
  MeteredBitmap(Vec2Int size, bool keepsPicture) : _bitmap(size), _keepsPicture(keepsPicture) {}
  const Bitmap& Picture() const { return _bitmap.Picture(); }

  Vec2Int Size() const override { return _bitmap.Size(); }
  std::unique_ptr<Texture> MakeTexture(Vec2Int size) override { return _bitmap.MakeTexture(size); }
  // Tells the painter whether the last frame is still there, and so whether it may paint just the
  // parts that changed.
  bool KeepsPicture() const override { return _keepsPicture; }
  void Clear(const Rect& area) override {
    // Adds up over all clears, so a frame painted in several separate areas counts their sum.
    // `PaintedTwice::Paint` sets it back to zero.
    cleared += area.Size().x * area.Size().y;
    _bitmap.Clear(area);
  }
  void Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) override {
    _bitmap.Draw(texture, quads, clip);
  }

  float cleared = 0;

 private:
  BitmapSurface _bitmap;
  bool _keepsPicture;
};

// Paints each list twice: over the picture before it, and whole.
class PaintedTwice {
 public:
  explicit PaintedTwice(Vec2Int size) : _kept(size, true), _whole(size, false) {}

  // Returns the area painted over the picture before.
  float Paint(const DrawList& list) {
    // Zeroed first, so the result covers this list alone. The area cleared on `_whole` is not
    // read.
    _kept.cleared = 0;
    _wholePainter.Paint(list);
    _keptPainter.Paint(list);
    return _kept.cleared;
  }
  int CountDifferences() const {
    // Both surfaces were made with the same size, so the bounds of one serve for the other.
    const Bitmap& a = _kept.Picture();
    const Bitmap& b = _whole.Picture();
    int count = 0;
    for (int y = 0; y < a.Size().y; ++y) {
      for (int x = 0; x < a.Size().x; ++x) count += a.At(x, y) != b.At(x, y);
    }
    return count;
  }

 private:
  // The painters refer to the surfaces and the fonts, so these must stay declared above them:
  // members are built in this order and destroyed in reverse.
  MeteredBitmap _kept;
  MeteredBitmap _whole;
  FontFiles _fonts{HeadlessPlatform::AssetFolder()};
  Painter _keptPainter{_kept, _fonts};
  Painter _wholePainter{_whole, _fonts};
};

// One canvas unit is one pixel, and the screen's middle is at (960, 540).
class PaintTest : public WorldTest {
 protected:
  PaintTest() { canvas.SetLocalScale(1 / kCanvasUnits); }

  Image& AddPanel(Vec2 size) {
    Object& object = canvas.AddChild("Panel");
    object.Size = size;
    Image& image = object.Add<Image>();
    image.Sprite = Resources::Sprite("Sprites/UI/Panel");
    image.Border = 30;
    return image;
  }

  Bitmap Paint() {
    // Draws without a `Step`, so a test sees what it has just set with no world time passing.
    DrawList list;
    world.Draw(list);
    return platform.Screenshot(list);
  }

  Object& canvas = Scene::Create("Canvas");
};

TEST_F(PaintTest, ASlicedPanelHasNoSeams) {
  Image& panel = AddPanel({201, 161});
  panel.Tint = kWhite.WithAlpha(0.5f);  // so that a pixel painted twice shows too
  for (const float degrees : {0.f, 7.f, 45.f}) {
    panel.Owner().SetLocalRotation(degrees);
    const Bitmap picture = Paint();
    int flaws = 0;
    for (int y = -70; y <= 70; ++y) {
      // Half of white over black is 127.5, stored as 128. A pixel painted twice would come to
      // about 191, and a gap would be darker. The disc of radius 70 stays inside the panel at any
      // angle, as half its shorter side is 80.
      for (int x = -70; x <= 70; ++x) flaws += std::hypot(x, y) < 70 && picture.At(960 + x, 540 + y).R != 128;
    }
    EXPECT_EQ(flaws, 0) << degrees;
  }
}

TEST_F(PaintTest, WhiteOnWhiteLeavesNoFringe) {
  AddPanel({600, 600});
  Image& front = AddPanel({200, 200});
  front.Owner().SetLocalRotation(20);
  front.Owner().SetLocalScale(0.7f);
  const Bitmap picture = Paint();
  int darkest = 255;
  // The front panel is 140 wide after scaling, and turned by 20 degrees it spans about 180 pixels.
  // This square of 280 round the middle therefore holds all its edges, and the back panel of 600
  // lies beneath all of it. Any pixel below 255 is an edge that let the dark through.
  for (int y = 400; y < 680; ++y) {
    for (int x = 820; x < 1100; ++x) darkest = std::min<int>(darkest, picture.At(x, y).R);
  }
  EXPECT_EQ(darkest, 255);
}

TEST_F(PaintTest, AHaloSpillsBeyondAShadedPictureWithoutMovingIt) {
  // Static, as the image is given its address and the world outlives the test's body. `Shade`
  // turns the white panel pure red, so red marks the picture and green its halo.
  static const Material kGlow{.Shade = [](Color pixel, Vec2) { return pixel * Color::Hex(0xFF0000); },
                              .HaloWidth = 18,
                              .Halo = Color::Hex(0x00FF00)};
  AddPanel({200, 200}).Material = &kGlow;
  const Bitmap picture = Paint();
  // The panel's right edge is at 960 + 100 = 1060. So 1057 is just inside, 1063 is in the halo,
  // and 1080 is past the halo's 18 pixels. Red at 1063 would mean that the picture had moved or
  // grown.
  EXPECT_EQ(picture.At(1057, 540), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(1063, 540).R, 0);
  EXPECT_GT(picture.At(1063, 540).G, 100);
  EXPECT_EQ(picture.At(1080, 540).G, 0);
}

TEST_F(PaintTest, OnlyWhatFillsTheViewShowsBeyondTheStage) {
  platform.Screen = {1000, 225};  // the stage is the middle 530 pixels
  Image& panel = AddPanel({9000, 2000});
  // The stage runs from 235 to 765, so 240 is just inside it and 230 just outside.
  EXPECT_EQ(Paint().At(240, 112).R, 255);
  EXPECT_EQ(Paint().At(230, 112).R, 0);
  panel.FillsView = true;
  EXPECT_EQ(Paint().At(230, 112).R, 255);
}

TEST_F(PaintTest, CapitalsAreCentredOnTheirObject) {
  Label& label = canvas.AddChild("Label").Add<Label>();
  label.Text = "H";
  label.FontSize = 100;
  for (const Typeface family : {Typeface::Print, Typeface::Hand}) {
    label.Family = family;
    const Bitmap picture = Paint();
    // Starts inside out, so the first inked pixel sets both corners. If no ink is found, the
    // centre comes out at (1000, 1000), far enough off to fail the check. `Max` takes x + 1
    // because a pixel has width: one at 960 spans 960 to 961.
    Rect ink{Vec2(2000), Vec2(0)};
    for (int y = 440; y < 640; ++y) {
      for (int x = 860; x < 1060; ++x) {
        if (picture.At(x, y).R > 128)
          ink = {glm::min(ink.Min, Vec2(x, y)), glm::max(ink.Max, Vec2(x + 1, y + 1))};
      }
    }
    EXPECT_LE(glm::distance(ink.Centre(), Vec2(960, 540)), 1.5f);
  }
}

TEST_F(PaintTest, SmoothFramesCatchUpWithTheCompletePicture) {
  for (const char* name : {"Menu/Logo", "Events/Wheel", "Events/Contract", "Consumables/Coin"}) {
    Image& image = AddPanel({600, 600});
    image.Sprite = Resources::Sprite(std::string("Sprites/") + name);
    image.Border = 0;
  }
  const Bitmap complete = Paint();
  DrawList list;
  world.Draw(list);
  BitmapSurface surface(complete.Size());
  FontFiles fonts(HeadlessPlatform::AssetFolder());
  Painter painter(surface, fonts);
  // Compares only the column through the middle, which crosses all four pictures, since they lie
  // on one another.
  const auto hasCaughtUp = [&] {
    for (int y = 0; y < complete.Size().y; ++y) {
      if (surface.Picture().At(960, y) != complete.At(960, y)) return false;
    }
    return true;
  };
  // The list stays the same: only the pictures that arrive change what is painted, and then stop doing so.
  int frames = 0;
  while (frames < 2000 && painter.Paint(list, Painter::Pace::Smooth)) ++frames;
  // The loop ends early once `Paint` returns false, having painted nothing. Reaching 2000 would
  // mean that the painter did not come to rest.
  EXPECT_LT(frames, 2000);
  EXPECT_TRUE(hasCaughtUp());
}

TEST_F(PaintTest, AFrameLikeTheOneShownIsNotPaintedAgain) {
  Image& panel = AddPanel({200, 200});
  Label& label = canvas.AddChild("Label").Add<Label>();
  label.Text = "Still";
  FrameCounter surface;
  FontFiles fonts(HeadlessPlatform::AssetFolder());
  Painter painter(surface, fonts);
  int painted = 0;
  const auto paint = [&] {
    Step();
    DrawList list;
    world.Draw(list);
    const bool didPaint = painter.Paint(list);
    // Adds 1 for each frame that the painter says it painted. The last line of the test holds this
    // against what the surface saw.
    painted += didPaint;
    return didPaint;
  };
  // Text that has just changed its size is drawn once more as it comes to rest, at a sharper raster.
  const auto settles = [&] {
    // This frame may or may not be painted, so its result is ignored. Only the next one must be
    // left out.
    paint();
    return !paint();
  };
  ASSERT_TRUE(paint());
  EXPECT_FALSE(paint());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a quad moved", [&] { panel.Owner().SetLocalPosition(Vec2(0.5f, 0)); }},
      {"a quad tinted", [&] { panel.Tint = kWhite.WithAlpha(0.9f); }},
      {"a text changed", [&] { label.Text = "Stall"; }},
      {"a text at another size", [&] { label.FontSize = 40; }},
      {"the window resized", [&] { surface.size = Vec2Int(1600, 900); }},
      {"the window uncovered", [&] { painter.Repaint(); }},
      {"the textures lost", [&] { painter.ForgetTextures(); }},
  };
  // Changes add up, each made to a picture at rest. The last three leave the draw list as it was,
  // so a painter that compared only lists would miss them.
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(paint()) << what;
    EXPECT_TRUE(settles()) << what;
  }
  EXPECT_EQ(surface.frames, painted);
}

// Each change is painted over the picture before it, and must leave exactly what painting it whole shows.
TEST_F(PaintTest, AChangeIsPaintedOnlyWhereThePictureDiffers) {
  // Blur and halo reach beyond the picture's own box, so the area repainted when it moves must
  // include that spill, at the old place and at the new.
  static const Material kGlow{.Blur = 6, .HaloWidth = 18, .Halo = Color::Hex(0x00FF00)};
  Image& backdrop = AddPanel({1800, 1000});
  Image& panel = AddPanel({200, 160});
  panel.Owner().SetLocalPosition({-600, 250});
  Image& shaded = AddPanel({160, 160});
  shaded.Material = &kGlow;
  shaded.Owner().SetLocalPosition({500, -200});
  shaded.Owner().SetLocalRotation(20);
  auto& label = canvas.AddChild("Label").Add<Label>();
  label.Text = "Bobbing";
  label.FontSize = 60;
  backdrop.Tint = Color::Hex(0x406080);

  PaintedTwice painted(Vec2Int(platform.Screen));
  DrawList list;
  const auto paint = [&] {
    world.Draw(list);
    return painted.Paint(list);
  };
  // The first frame has no picture before it, so its area is the measure of a full repaint.
  const float view = paint();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a panel moved by a fraction of a pixel",
       [&] {
         panel.Owner().SetLocalPosition({-599.7f, 250.2f});
       }},
      {"a panel faded", [&] { panel.Tint = kWhite.WithAlpha(0.8f); }},
      {"a shaded picture moved",
       [&] {
         shaded.Owner().SetLocalPosition({503, -196});
       }},
      {"a text moved and changed",
       [&] {
         label.Owner().SetLocalPosition({0.4f, 3});
         label.Text = "Bobbins";
       }},
      {"things far apart changed together",
       [&] {
         panel.Tint = kWhite;
         shaded.Tint = kWhite.WithAlpha(0.5f);
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    Step();
    // Zero would mean that the change was missed. The far-apart case also rules out one rectangle
    // round both: about 1300 by 630 is some 820,000 pixels, while a quarter of 1920 by 1080 is
    // 518,400.
    EXPECT_THAT(paint(), testing::AllOf(testing::Gt(0), testing::Lt(view / 4))) << what;
    EXPECT_EQ(painted.CountDifferences(), 0) << what;
  }
  // A picture added or taken away is painted in full.
  panel.Owner().SetActive(false);
  EXPECT_EQ(paint(), view);
  EXPECT_EQ(painted.CountDifferences(), 0);
}

TEST(AtlasTest, DropsWhatIsUnusedAndKeepsWhatIsOnScreen) {
  BitmapSurface surface({64, 64});
  Atlas atlas(surface);
  // At four bytes a pixel this is 5.6 million bytes, so five copies fit in the 32 MiB checked
  // below and a sixth does not. The test adds thirteen.
  const Bitmap large({1400, 1000}, Pixel::From(kWhite));
  atlas.Add({.Detail = 0}, large, {});
  for (int frame = 1; frame <= 12; ++frame) {
    // Finding picture 0 in each frame counts as using it, which must keep it although it is the
    // oldest. Picture 1 is not asked for again after its own frame, so it may go.
    ASSERT_TRUE(atlas.Find({.Detail = 0}));
    atlas.Add({.Detail = frame}, large, {});
    atlas.EndFrame();
  }
  EXPECT_LE(atlas.Bytes(), 32u << 20);
  EXPECT_FALSE(atlas.Find({.Detail = 1}));
  EXPECT_TRUE(atlas.Find({.Detail = 11}));
}

}  // namespace
}  // namespace odds
