#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/platform/paint/PresentPacer.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"

namespace odds {
namespace {

// Every frame that the game steps is drawn and offered to the pacer, as the window offers it, and the pacer's
// answer is written down.
class Pacing : public BothPlatformsTest {
 protected:
  struct Frame {
    bool Changed;  // from the frame before
    bool Presented;
    PresentPacer::Difference Behind;  // what the window shows, from the frame
  };

  void Watch() {
    game->AroundFrame = [this](const std::function<void()>& frame) {
      frame();
      World& world = World::Current();
      world.Draw(_list);
      const bool isNewScene = !std::exchange(_scene, world.SceneRoot());
      const DrawList* picture = _pacer.Due(_list, world.Inputs().Frame(), isNewScene, Time::Now());
      if (picture) {
        _pacer.Presented(*picture, Time::Now());
        _onShow = *picture;
      }
      frames.push_back({_list != _drawn, picture != nullptr, PresentPacer::Compare(_onShow, _list)});
      _drawn = _list;
    };
  }

  static int Count(const std::vector<Frame>& watched, bool Frame::*what) {
    return static_cast<int>(std::ranges::count(watched, true, what));
  }

  // Whether what the window shows never falls behind the frames by a step that can be seen.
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

  std::vector<Frame> frames;

 private:
  PresentPacer _pacer;
  DrawList _list;
  DrawList _drawn;
  DrawList _onShow;
  Ref<Object> _scene;
};

// The logo bobs, the trinkets float and the cells pulse all the time, but fewer pictures of that look the same:
// what the window shows never falls behind by a step that can be seen.
TEST_P(Pacing, IdleMotionIsPresentedAtTheCalmRate) {
  const std::pair<const char*, std::function<void()>> screens[] = {
      {"the title screen", [&] { Launch(); }},
      {"the board", [&] { StartRun(); }},
  };
  constexpr float kSeconds = 4;
  for (const auto& [screen, open] : screens) {
    open();
    Watch();
    game->Wait(2);
    frames.clear();
    game->Wait(kSeconds);
    EXPECT_GT(Count(frames, &Frame::Changed), 0.9f * kSeconds * 60) << screen;
    EXPECT_LE(Count(frames, &Frame::Presented), kSeconds * PresentPacer::kCalmRate + 1) << screen;
    EXPECT_GE(Count(frames, &Frame::Presented), kSeconds * 4) << screen;
    EXPECT_TRUE(KeepsUp(frames)) << screen;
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

INSTANTIATE_TEST_SUITE_P(On, Pacing, testing::Bool(), PlatformName);

}  // namespace
}  // namespace odds
