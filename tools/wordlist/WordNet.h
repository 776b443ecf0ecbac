// Reads WordNet, the first authority on nouns, verbs, adjectives and adverbs.
#pragma once

#include <filesystem>

#include "Reference.h"

namespace odds::wordlist {

Reference ReadWordNet(const std::filesystem::path& folder);

}  // namespace odds::wordlist
