// Tells the player, once a launch, that the game cannot be saved. A full or read-only disk fails every
// autosave, and one notice says all there is to say. It goes by itself after a while, or at a tap.
#pragma once

#include "engine/time/Tween.h"
#include "words/Singleton.h"

namespace odds {

class CanvasGroup;

class SaveNotice : public Singleton<SaveNotice> {
 public:
  Ref<CanvasGroup> Banner;  // inactive while the notice is not up
  float ShowSeconds = 7;
  float FadeSeconds = 0.3f;

  // Every write of a saved record that fails ends up here.
  static void SaveFailed();
  bool HasBeenShown() const { return _shown; }
  void Dismiss();

 protected:
  void HandleAwake() override;

 private:
  void Show();

  bool _shown = false;
  Tween _showing;
};

}  // namespace odds
