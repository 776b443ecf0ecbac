// A folder of a test's own in the temporary folder, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace odds {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix) {
    std::string name = testing::TempDir() + std::string(prefix) + "-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a scratch folder");
    _path = name;
  }
  ~ScratchFolder() { std::filesystem::remove_all(_path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace odds
