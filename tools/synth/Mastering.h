// The last steps of every clip: the room it is heard in, and its loudness.
#pragma once

#include "Signal.h"

namespace odds {

// Adds reverberation that dies away in `decay` seconds. The channels keep their length.
void AddRoom(Channels& channels, double amount, double decay);

// Brings the loudest 50 ms to `decibels` (RMS, full scale), rounding off peaks to keep them under -6 dB.
// Returns false when there is only silence.
[[nodiscard]] bool SetLoudness(Channels& channels, double decibels);

}  // namespace odds
