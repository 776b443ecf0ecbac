// The player's settings: numbers by name, one KEY=NUMBER a line. A line that is not a setting is skipped, and
// the file is set aside when most of its lines are not, or when it is far larger than any the game writes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace odds {

class Preferences {
 public:
  // A few dozen settings fit many times over.
  static constexpr size_t kLargestFile = 4 << 10;
  // Its name in the data folder.
  static constexpr std::string_view kFileName = "preferences.txt";

  explicit Preferences(std::filesystem::path file);
  static Preferences& Current();

  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  // Setting what a key already holds changes nothing.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  // Writes the file if anything changed. A failure is logged.
  void Save();

  // A number and how it is written: as it was read, or the shortest form that reads back as what was set.
  struct Value {
    double Number = 0;
    std::string Text;
  };

 private:
  void Set(const std::string& key, Value value);

  std::filesystem::path _file;
  std::map<std::string, Value> _values;
  bool _changed = false;
};

}  // namespace odds
