/*
 * Reads through zlib, which passes uncompressed input along unchanged, and writes to a draft
 * beside the target that is then renamed over it.
 */
#include "TextFile.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace odds::wordlist {

std::string ReadTextFile(const std::filesystem::path& path) {
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), gzclose);
  if (!file) throw std::runtime_error("cannot open " + path.string());

  std::string text;
  std::array<char, 1 << 16> chunk;
  while (const int size = gzread(file.get(), chunk.data(), chunk.size())) {
    // An error comes back negative, and append would take that for a huge length.
    if (size < 0) throw std::runtime_error("cannot read " + path.string());
    text.append(chunk.data(), size);
  }
  return text;
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path draft = path.string() + ".tmp";
  std::ofstream file(draft, std::ios::binary);
  file << text;
  // Closing flushes the buffer, so the check below sees late failures before the rename.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

}  // namespace odds::wordlist
