// Reads our own additions and removals. Each file explains its format at its top.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Codes.h"

namespace odds::wordlist {

struct Edits {
  // Each word with the codes of every heading it stands under.
  std::map<std::string, Codes> Additions;
  std::set<std::string> Removals;
};

// Throws std::runtime_error at an unknown code or a word that tiles cannot spell.
Edits ReadEdits(const std::filesystem::path& folder);

}  // namespace odds::wordlist
