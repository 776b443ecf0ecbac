/*
 * Makes boss objects from types, names or numbers, and picks random ones from a pool of types.
 * GetRandomUnusedBoss refills the pool when it is empty and builds a new object for the type it
 * draws, not one from Bosses. A type that cannot be resolved is logged and becomes a Shortener, so
 * callers do not get null.
 */
#include "items/BossDB.h"

#include <charconv>

#include "engine/platform/Log.h"
#include "items/Bosses.h"
#include "words/ExtensionMethods.h"

namespace odds {

std::vector<BossType> BossDB::AllTypes() {
  using enum BossType;
  // None is left out and so does not enter the pool. A new type belongs here, in the switch, in
  // Refill's list and in NameOf's table.
  return {Shortener, NoMostPlayedWord,  AdjectiveDisabler, Discarder,   NoConsonants,
          NoVowels,  ShortWordPunisher, LengthEnforcer,    SilentKiller};
}

std::shared_ptr<IBoss> BossDB::GetBossByType(BossType type) {
  switch (type) {
    case BossType::Shortener: return std::make_shared<Shortener>();
    case BossType::NoMostPlayedWord: return std::make_shared<NoMostPlayedWord>();
    case BossType::AdjectiveDisabler: return std::make_shared<AdjectiveDisabler>();
    case BossType::Discarder: return std::make_shared<Discarder>();
    case BossType::NoConsonants: return std::make_shared<NoConsonants>();
    case BossType::NoVowels: return std::make_shared<NoVowels>();
    case BossType::ShortWordPunisher: return std::make_shared<ShortWordPunisher>();
    case BossType::LengthEnforcer: return std::make_shared<LengthEnforcer>();
    case BossType::SilentKiller: return std::make_shared<SilentKiller>();
    // None ends like an unknown number: logged, then a Shortener.
    case BossType::None: break;
  }
  Log::Error("Unknown boss type: {}", NameOf(type));
  return std::make_shared<Shortener>();
}

std::shared_ptr<IBoss> BossDB::GetBossByType(std::string_view typeString) {
  // AllTypes lacks None, so its name needs a test of its own; otherwise it would be logged as a
  // parsing failure.
  if (typeString == NameOf(BossType::None)) return GetBossByType(BossType::None);
  for (const BossType type : AllTypes()) {
    if (typeString == NameOf(type)) return GetBossByType(type);
  }
  int number = 0;
  const char* end = typeString.data() + typeString.size();
  const auto [stop, error] = std::from_chars(typeString.data(), end, number);
  // The whole text must be a number: "3" gives AdjectiveDisabler and "3x" fails. "42" passes here,
  // but the switch does not know it.
  if (error == std::errc{} && stop == end) return GetBossByType(static_cast<BossType>(number));

  Log::Error("Failed to parse boss type: {}", typeString);
  return std::make_shared<Shortener>();
}

std::shared_ptr<IBoss> BossDB::GetRandomUnusedBoss() {
  if (_availableBossTypes.empty()) {
    Log::Info("No available boss types, calling Refill");
    Refill();
  }
  const BossType type = TakeRandom(_availableBossTypes);
  Log::Info("Selected boss type: {}", NameOf(type));
  return GetBossByType(type);
}

void BossDB::Refill() {
  using enum BossType;
  _availableBossTypes = AllTypes();
  Bosses.clear();
  // The last three stand in another order than in AllTypes, and Bosses follows this one.
  for (const BossType type : {Shortener, NoMostPlayedWord, AdjectiveDisabler, Discarder, NoConsonants, NoVowels,
                              SilentKiller, ShortWordPunisher, LengthEnforcer}) {
    Bosses.push_back(GetBossByType(type));
  }
}

}  // namespace odds
