#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Renderer.h"
#include "engine/platform/paint/FrameLoop.h"
#include "engine/platform/paint/PresentPacer.h"
#include "engine/time/Animate.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"

namespace odds {
namespace {

// Stands in for the window: it keeps what the loop presented on it last.
class Screen final : public FrameLoop::Screen {
 public:
  bool IsHidden() const override { return false; }
  bool IsShowing() const override { return Presented > 0; }
  void Repaint() override {}
  void Show(const DrawList& picture, Painter::Pace /*pace*/) override {
    Shown = picture;
    ++Presented;
  }

  DrawList Shown;
  int Presented = 0;
};

// Every frame that the game steps goes through the window's own loop, onto a screen that stands in for the
// window, and what the screen then shows is written down beside what the world drew.
class Pacing : public BothPlatformsTest {
 protected:
  struct Frame {
    bool Changed;                     // from the frame before
    bool Presented;                   // anything at all
    bool Whole;                       // the screen shows the frame exactly
    PresentPacer::Difference Behind;  // what the screen shows, from the frame
    double At;                        // the world's time
  };

  void Watch() {
    game->PresentOn(_screen);
    game->AroundFrame = [this](const std::function<void()>& frame) {
      const int presented = _screen.Presented;
      frame();
      World::Current().Draw(_list);
      frames.push_back({_list != _drawn, _screen.Presented > presented, _list == _screen.Shown,
                        PresentPacer::Compare(_screen.Shown, _list), Time::Now()});
      _drawn = _list;
    };
  }

  static int Count(const std::vector<Frame>& watched, bool Frame::*what) {
    return static_cast<int>(std::ranges::count(watched, true, what));
  }

  // Whether what the screen shows never falls behind the frames by a step that can be seen.
  static testing::AssertionResult KeepsUp(const std::vector<Frame>& watched) {
    for (size_t i = 0; i < watched.size(); ++i) {
      const PresentPacer::Difference& behind = watched[i].Behind;
      if (behind.IsOther || behind.Move >= PresentPacer::kStep || behind.Colour >= PresentPacer::kColourStep) {
        return testing::AssertionFailure() << "frame " << i << " is behind by " << behind.Move << " pixels, "
                                           << behind.Colour << " of a colour, or by another picture";
      }
    }
    return testing::AssertionSuccess();
  }

  // The longest that the screen goes without showing a frame exactly, in seconds.
  static double LongestShortOfWhole(const std::vector<Frame>& watched) {
    double longest = 0;
    double wholeAt = watched.front().At;
    for (const Frame& frame : watched) {
      if (frame.Whole) wholeAt = frame.At;
      longest = std::max(longest, frame.At - wholeAt);
    }
    return longest;
  }

  std::vector<Frame> frames;

 private:
  Screen _screen;
  DrawList _list;
  DrawList _drawn;
};

// The logo bobs, the trinkets float and the cells pulse all the time, but fewer pictures of that look the same:
// what the screen shows never falls behind by a step that can be seen. Whatever changes by too little to be
// brought up to date on its own is caught up with all the rest at least every half second.
TEST_P(Pacing, IdleMotionIsPresentedAtTheCalmRateAndInFullEveryHalfSecond) {
  struct Screen {
    const char* name;
    std::function<void()> open;
    bool drifts;  // some of it moves by less than can be seen from one frame to the next
  };
  const Screen screens[] = {
      {"the title screen", [&] { Launch(); }, true},
      {"the board", [&] { StartRun(); }, false},
  };
  constexpr float kSeconds = 4;
  for (const auto& [screen, open, drifts] : screens) {
    open();
    Watch();
    game->Wait(2);
    frames.clear();
    game->Wait(kSeconds);
    EXPECT_GT(Count(frames, &Frame::Changed), 0.9f * kSeconds * 60) << screen;
    EXPECT_LE(Count(frames, &Frame::Presented), kSeconds * PresentPacer::kCalmRate + 1) << screen;
    EXPECT_GE(Count(frames, &Frame::Presented), kSeconds * 4) << screen;
    EXPECT_TRUE(KeepsUp(frames)) << screen;
    EXPECT_LE(LongestShortOfWhole(frames), PresentPacer::kLongestWait + 1. / PresentPacer::kCalmRate) << screen;
    // Nor is the screen simply handed each frame as drawn: what moves by too little to be seen waits.
    const auto lags = [](const Frame& frame) { return frame.Presented && !frame.Whole; };
    EXPECT_TRUE(!drifts || std::ranges::any_of(frames, lags)) << screen;
  }
}

// Whatever the player does is answered in the frame that it arrives in, and what it sets moving is shown at the
// full rate.
TEST_P(Pacing, WhatThePlayerDoesIsPresentedAtOnce) {
  StartRun();
  Watch();
  game->Wait(2);
  // Held down on the empty table, the pointer moves nothing but itself.
  const Vec2 table = game->PointOn("MenuButton") + Vec2(4, -4);
  struct Gesture {
    const char* What;
    std::function<void()> Play;
    int FramesOfWhatItMoves;  // once it is over
  };
  const Gesture gestures[] = {
      {"the pointer moves",
       [&] {
         game->PointerDown(table);
         for (int step = 1; step <= 20; ++step) game->MoveTo(table + Vec2(0.05f * step, 0));
         game->PointerUp();
       },
       0},
      {"a key walks on", [&] { game->Press(Key::Right); }, 20},
      {"the menu opens", [&] { game->Click("MenuButton"); }, 20},
  };
  for (const auto& [gesture, play, framesAfter] : gestures) {
    game->Wait(1);
    frames.clear();
    play();
    game->Step(framesAfter);
    ASSERT_GT(Count(frames, &Frame::Changed), 20) << gesture;
    for (size_t i = 0; i < frames.size(); ++i) {
      EXPECT_TRUE(frames[i].Presented || !frames[i].Changed) << gesture << ", frame " << i;
    }
  }
}

// A tween that comes to an end is shown frame by frame, its slow last stretch and its very last frame included,
// amid the idle motion of the title screen.
TEST_P(Pacing, AnEndingTweenIsShownToItsLastFrame) {
  Launch();
  Object& button = *Target("PlayButton").Candidates().at(0);
  Renderer& face = *button.GetAllBelow<Renderer>().at(0);
  const std::pair<const char*, std::function<Tween()>> tweens[] = {
      {"a slide", [&] { return Move(button, button.Position() + Vec2(1, 0), 1); }},
      {"a fade", [&] { return Fade(face, 0.5f, 1); }},
  };
  Watch();
  for (const auto& [tween, play] : tweens) {
    game->Wait(1);
    frames.clear();
    size_t ended = 0;
    play().OnComplete(&button, [&] { ended = frames.size(); });
    game->Wait(1.5f);
    ASSERT_GT(ended, 0u) << tween;
    for (size_t i = 0; i <= ended; ++i)
      EXPECT_TRUE(frames[i].Whole) << tween << ", frame " << i << " of " << ended;
  }
}

INSTANTIATE_TEST_SUITE_P(On, Pacing, testing::Bool(), PlatformName);

}  // namespace
}  // namespace odds
