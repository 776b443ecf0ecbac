// The card of difficulty tiers. It shows what is open on the tray in the carousel, and suggests the first tier
// not yet won there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "items/Difficulty.h"

namespace odds {

class Button;
class DifficultyRow;
class TraySelector;

class DifficultyNotecard : public Component {
 public:
  std::vector<Ref<DifficultyRow>> DifficultyRows;  // by tier
  Ref<TraySelector> traySelector;
  Ref<Button> StartButton;  // hidden on a locked tray
  bool showDebugPanel = false;

  // Shows every row, or else only one.
  void SetModifiable(bool modifiable, int activeRowIdx);
  void ShowOnlySavedDifficulty(DifficultyTier tier);
  DifficultyTier GetSelectedDifficulty() const;
  void SetSelectedDifficulty(DifficultyTier) {}
  void SelectLatestRow();
  // No name means the tray in the carousel.
  void UpdateDifficultyStates(std::string_view trayName = {});
  void ForceRefresh();

 protected:
  void Start() override;
  void Update() override;

 private:
  static constexpr int kNoRow = -1;

  Routine InitializeNextFrame();
  int RowCount() const { return static_cast<int>(DifficultyRows.size()); }
  std::string_view ShownTrayName() const;
  void SelectRow(int index);
  void RebuildLayout();

  bool _showsSavedRun = false;
};

}  // namespace odds
