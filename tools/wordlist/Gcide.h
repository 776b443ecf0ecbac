// Reads GCIDE, a large and largely 1913 dictionary, for the rarer words that WordNet lacks.
#pragma once

#include <filesystem>

#include "Reference.h"

namespace odds::wordlist {

Reference ReadGcide(const std::filesystem::path& file);

}  // namespace odds::wordlist
