// The game's clock. It is handed its time frame by frame, and is never scaled or paused.
#pragma once

#include <cstdint>

namespace odds::Time {

float Delta();
double Now();  // seconds since the launch
uint64_t Frame();

int FrameRateTarget();
void SetFrameRateTarget(int framesPerSecond);

// When the running code was due: a little before Now while a routine or a tween's callback catches up. Waits
// and tweens count from here, so left-over time is carried on and nothing depends on the frame rate.
double Moment();

class MomentScope {
 public:
  explicit MomentScope(double due);
  ~MomentScope();
  MomentScope(const MomentScope&) = delete;
  MomentScope& operator=(const MomentScope&) = delete;

 private:
  double _outer;
};

// Sums of float durations miss a frame's time by a hair; that must not cost a frame.
inline constexpr double kSlack = 1e-5;

void Restart();
void Advance(float seconds);

}  // namespace odds::Time
