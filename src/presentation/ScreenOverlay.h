// A page that slides up over a darkened screen. While any is open, tiles, items and cells ignore the pointer,
// and the game's keys do nothing.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class CanvasGroup;
class Image;

class ScreenOverlay : public Component {
 public:
  // The pages that are open: shown, and not yet done hiding. Each page counts once, however often it is
  // shown or hidden, and a page that goes with its scene stops counting.
  static int OpenCount() { return _openCount; }
  static inline Event<> AnyOverlayClosed;
  // What every pointer callback and every key of the game asks before it acts.
  static bool AnyOpen() { return _openCount > 0; }

  Ref<Image> Overlay;  // the dimmer
  Ref<Object> Modal;   // what slides
  Ref<class CanvasGroup> CanvasGroup;
  float FinalAlpha = 0.8f;
  float Duration = 1;
  float StartingPosition = -1300;
  Easing ShowEase = Easing::OutBack;
  Easing HideEase = Easing::InBack;
  bool ForceShowOverlay = false;
  bool DebugShow = false;
  bool DebugHide = false;

  void Show();
  void Hide();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override { SetOpen(false); }

 private:
  static inline int _openCount = 0;

  void SetOpen(bool open);
  Tween Slide(float dimmerAlpha, float y, float alpha, float seconds, Easing ease);

  Tween _slide;
  bool _open = false;
};

}  // namespace odds
