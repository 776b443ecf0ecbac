// The carousel of trays on the selection screen. What it shows is the tray database's current tray.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"

namespace odds {

class Button;
class SelectorCircle;
class TrayObject;

class TraySelector : public Component {
 public:
  Prefab<TrayObject> TrayObjectPrefab;
  Prefab<SelectorCircle> CirclePrefab;
  Ref<Object> TrayParent;
  Ref<Object> CircleParent;
  // Each carries a canvas group.
  Ref<Button> LeftButton;
  Ref<Button> RightButton;
  float TrayWidth = 0;
  float Duration = 0.34f;
  bool Modifiable = true;
  Event<int> OnTrayChanged;

  std::vector<Ref<TrayObject>> TrayObjects;
  std::vector<Ref<SelectorCircle>> Circles;

  int SelectedIndex() const;
  int CurrentTrayIndex() const { return SelectedIndex(); }
  void SetSelectedIndex(int index);
  // An unknown name selects the first tray.
  void SetSelectedTray(std::string_view trayName);
  void SetModifiable(bool modifiable);
  void RefreshUnlockStates();

  void HandleLeftButton() { Browse(-1); }
  void HandleRightButton() { Browse(+1); }

 protected:
  void Start() override;

 private:
  void Initialize();
  void Browse(int direction);
  void Select(int index, bool instant);
  void MoveTrayParent();
  void DoAnimations(bool instant);
  void UpdateArrowButtonsVisibility();

  Tween _arrowFade;
};

}  // namespace odds
