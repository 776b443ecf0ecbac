/*
 * Names a boss type from a table that must keep the order of the enum.
 */
#include "items/Boss.h"

#include <array>

namespace odds {

std::string NameOf(BossType type) {
  static constexpr std::array kNames{"None",           "Shortener",    "NoMostPlayedWord", "AdjectiveDisabler",
                                     "Discarder",      "NoConsonants", "NoVowels",         "ShortWordPunisher",
                                     "LengthEnforcer", "SilentKiller"};
  // A negative value turns into a huge index, so the one comparison catches both ends.
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

}  // namespace odds
