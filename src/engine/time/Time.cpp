/*
 * Keeps the clock in variables that Advance moves on and Restart zeroes, while a MomentScope lends
 * the code inside it an earlier moment.
 */
#include "engine/time/Time.h"

#include <utility>

namespace odds::Time {
namespace {

float delta = 0;
double now = 0;
double moment = 0;
uint64_t frame = 0;
int frameRateTarget = 60;

}  // namespace

float Delta() { return delta; }
double Now() { return now; }
uint64_t Frame() { return frame; }
int FrameRateTarget() { return frameRateTarget; }
void SetFrameRateTarget(int framesPerSecond) { frameRateTarget = framesPerSecond; }
double Moment() { return moment; }

// Moment never gets ahead of the clock here: at 5.00, a due time of 5.02 gives 5.00.
MomentScope::MomentScope(double due) : _outer(std::exchange(moment, due < now ? due : now)) {}
MomentScope::~MomentScope() { moment = _outer; }

void Restart() {
  delta = 0;
  now = moment = 0;
  frame = 0;
}

void Advance(float seconds) {
  delta = seconds;
  moment = now += seconds;
  ++frame;
}

}  // namespace odds::Time
