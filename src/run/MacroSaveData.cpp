/*
 * Answers what is unlocked by searching a flat list of completions for a tray and tier. Nothing
 * about unlocking is stored: a tier depends on the tier below it, and a tray on a Novice win with
 * the tray before it. The JSON form comes from Members, which names the fields for RecordJson.
 */
#include "run/MacroSaveData.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "items/TrayDB.h"
#include "run/RecordJson.h"

namespace odds {

// The string is the key in the saved file, so changing it cuts off existing records.
static void Members(MacroSaveData& progress, auto&& member) { member("Completions", progress.Completions); }

namespace {

// Works on const and mutable lists alike. The pointer leads into the vector, so it must not be
// kept across a push_back.
auto* FirstEntry(auto& completions, std::string_view trayName, DifficultyTier difficulty) {
  const auto found = std::ranges::find_if(completions, [&](const TrayDifficultyCompletion& entry) {
    return entry.TrayName == trayName && entry.Difficulty == difficulty;
  });
  return found == completions.end() ? nullptr : &*found;
}

}  // namespace

std::filesystem::path MacroSaveData::SavePath() { return Files::DataPath(kFileName); }

MacroSaveData MacroSaveData::FromJson(std::string_view text) { return RecordJson::Read<MacroSaveData>(text); }

std::string MacroSaveData::ToJson() const { return RecordJson::Write(*this); }

bool MacroSaveData::HasCompleted(std::string_view trayName, DifficultyTier difficulty) const {
  const auto* entry = FirstEntry(Completions, trayName, difficulty);
  // An entry may exist with Completed false, so finding one is not enough.
  const bool completed = entry && entry->Completed;
  if (difficulty == DifficultyTier::Novice) {
    Log::Info("HasCompleted check for Novice {}: Found={}, Completed={}", trayName, TrueFalse(entry != nullptr),
              TrueFalse(completed));
  }
  return completed;
}

bool MacroSaveData::IsDifficultyUnlocked(std::string_view trayName, DifficultyTier difficulty) const {
  // Novice is open from the start; the tier numbered one above it needs a Novice win on the same
  // tray.
  return difficulty <= DifficultyTier::Novice ||
         HasCompleted(trayName, static_cast<DifficultyTier>(static_cast<int>(difficulty) - 1));
}

void MacroSaveData::MarkCompleted(std::string_view trayName, DifficultyTier difficulty) {
  if (auto* entry = FirstEntry(Completions, trayName, difficulty)) {
    entry->Completed = true;
  } else {
    Completions.push_back({std::string(trayName), difficulty, true});
  }
}

bool MacroSaveData::IsTrayUnlocked(std::string_view trayName) const {
  if (trayName == StarterTray::kName) return true;
  const TrayDB& trays = TrayDB::Instance();
  // An unknown name is treated as position 0 and so counts as unlocked. The tray at position 2
  // needs a Novice win with the one at position 1.
  const int position = trays.IndexOf(trayName).value_or(0);
  return position == 0 || HasCompleted(trays.Trays[position - 1]->Data().Name, DifficultyTier::Novice);
}

}  // namespace odds
