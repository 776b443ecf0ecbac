// The trays, in the order in which they unlock, and the one that the run uses. It outlives scenes, which is
// how the menu's choice reaches the game.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "items/Tray.h"
#include "words/Singleton.h"

namespace odds {

class TrayDB : public Singleton<TrayDB> {
 public:
  std::vector<std::unique_ptr<ITray>> Trays;
  SpriteRef StarterSprite = nullptr;
  SpriteRef VoltSprite = nullptr;
  SpriteRef CheckerboardSprite = nullptr;
  SpriteRef InGameStarterSprite = nullptr;
  SpriteRef InGameVoltSprite = nullptr;
  SpriteRef InGameCheckerboardSprite = nullptr;

  int CurrentTrayIndex() const { return _currentTrayIndex; }
  // An index out of range is stored too, but leaves the current tray as it was.
  void SetCurrentTrayIndex(int index);
  // Null until an index has been set.
  ITray* CurrentTray() const { return _currentTray; }
  std::optional<int> IndexOf(std::string_view trayName) const;

 protected:
  void HandleAwake() override;

 private:
  int _currentTrayIndex = 0;
  ITray* _currentTray = nullptr;
};

}  // namespace odds
