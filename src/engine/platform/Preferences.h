// The player's settings: numbers by name. A line that is not a setting is skipped; a file in which none is
// reads as no settings at all, and is set aside.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace odds {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  static Preferences& Current();

  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  // Writes the file if anything changed. A failure is logged.
  void Save();

 private:
  void Set(const std::string& key, double value);

  std::filesystem::path _file;
  std::map<std::string, double> _values;
  bool _changed = false;
};

}  // namespace odds
