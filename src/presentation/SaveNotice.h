// Tells the player, once a launch, that the game cannot be saved, and why. A full or read-only disk fails every
// autosave, and one notice says all there is to say. It goes by itself after a while, or at a tap.
#pragma once

#include <string>

#include "engine/platform/Files.h"
#include "engine/time/Tween.h"
#include "words/Singleton.h"

namespace odds {

class CanvasGroup;
class Label;

class SaveNotice : public Singleton<SaveNotice> {
 public:
  Ref<CanvasGroup> Banner;  // inactive while the notice is not up
  Ref<Label> Text;
  float ShowSeconds = 7;
  float FadeSeconds = 0.3f;

  // Every write of a saved record that fails ends up here, with what the system said of it.
  static void SaveFailed(Files::Fault fault);
  static std::string LineFor(Files::Fault fault);
  bool HasBeenShown() const { return _shown; }
  void Dismiss();

 protected:
  void HandleAwake() override;

 private:
  void Show(Files::Fault fault);

  bool _shown = false;
  Tween _showing;
};

}  // namespace odds
