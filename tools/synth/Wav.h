// Writes sound as 16-bit PCM behind the plain 44-byte WAV header.
#pragma once

#include <filesystem>

#include "Signal.h"

namespace odds {

// Samples must lie within [-1, 1].
void WriteWav(const std::filesystem::path& file, const Channels& channels);

}  // namespace odds
