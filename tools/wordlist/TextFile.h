// Whole-file reading and writing. Both throw std::runtime_error, naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace odds::wordlist {

// Unpacks the file if it is compressed.
std::string ReadTextFile(const std::filesystem::path& path);

// An interrupted build leaves no half-written file under this name.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace odds::wordlist
