/*
 * Builds the trays on waking and keeps track of the chosen one, both as an index and as a pointer.
 * An index is a place in Trays, so the order of creation decides what each index means.
 */
#include "items/TrayDB.h"

#include "engine/Numbers.h"
#include "engine/platform/Log.h"
#include "engine/platform/System.h"

namespace odds {

void TrayDB::SetCurrentTrayIndex(int index) {
  Log::Info("[TrayDB] Setting CurrentTrayIndex to {} from:\n{}", index, System::StackTrace());
  _currentTrayIndex = index;
  if (index < 0 || index >= std::ssize(Trays)) {
    return Log::Warning("[TrayDB] Failed to update CurrentTray - Trays null?: {}, Index: {}",
                        TrueFalse(Trays.empty()), index);
  }
  // Points at the tray itself, not at its slot, so it survives growth of the vector but not
  // removal of the tray.
  _currentTray = Trays[index].get();
  Log::Info("[TrayDB] Updated CurrentTray to: {}", _currentTray->Data().Name);
}

std::optional<int> TrayDB::IndexOf(std::string_view trayName) const {
  for (int index = 0; index < std::ssize(Trays); ++index) {
    if (Trays[index]->Data().Name == trayName) return index;
  }
  return std::nullopt;
}

// The sprites are handed over here, so they must be assigned before this runs.
void TrayDB::HandleAwake() {
  Log::Info("[TrayDB] Initializing in HandleAwake");
  Trays.push_back(std::make_unique<StarterTray>(StarterSprite, InGameStarterSprite));
  Trays.push_back(std::make_unique<VoltTray>(VoltSprite, InGameVoltSprite));
  Trays.push_back(std::make_unique<CheckerboardTray>(CheckerboardSprite, InGameCheckerboardSprite));
  Log::Info("[TrayDB] Created {} trays", Trays.size());
  Owner().KeepAcrossScenes();
}

}  // namespace odds
