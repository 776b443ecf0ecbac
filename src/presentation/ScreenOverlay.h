// A page that slides up over a darkened screen. While any is open, tiles, items and cells ignore the pointer.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class CanvasGroup;
class Image;

class ScreenOverlay : public Component {
 public:
  // The shows since a page last finished hiding, which is not always the number of open pages. Each page's
  // own dimmer therefore blocks the pointer too.
  static inline int OpenCount = 0;
  static inline Event<> AnyOverlayClosed;
  static bool AnyOpen() { return OpenCount > 0; }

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

 private:
  Tween Slide(float dimmerAlpha, float y, float alpha, float seconds, Easing ease);

  Tween _slide;
};

}  // namespace odds
