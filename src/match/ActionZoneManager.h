// Opens the buy, sell and use targets that apply to whatever is being dragged, and does what the target under
// it says when it is let go. What a target says follows the game while the drag lasts: a word that begins or
// ends being scored, say, can change whether a sale may go ahead.
#pragma once

#include <array>
#include <string>

#include "words/Singleton.h"

namespace odds {

class Draggable;
class MobileActionZone;

class ActionZoneManager : public Singleton<ActionZoneManager> {
 public:
  Ref<MobileActionZone> UseZone;
  Ref<MobileActionZone> BuyZone;
  Ref<MobileActionZone> SellZone;
  Ref<Draggable> activeDraggable;
  Ref<MobileActionZone> activeZone;

  void DraggableDragStart(Draggable& draggable);
  void DraggableDragEnd(Draggable& draggable);
  // A drag that was cut short does nothing, wherever it had got to.
  void DraggableDragCancel(Draggable& draggable);
  void DraggableEnteredZone(MobileActionZone& zone, Draggable& draggable);
  void DraggableExitedZone(MobileActionZone& zone);

  // What one target says of a drop there, if it is open at all.
  struct Caption {
    bool IsOpen = false;
    int Cost = 0;  // MobileActionZone::kNoCost shows none
    std::string Action;
    std::string Reason;  // why the action is refused or limited
    bool operator==(const Caption&) const = default;
  };

 protected:
  void Start() override { CloseZones(); }
  // After the frame's routines and tweens, so that what is drawn is what a drop in the next frame would do.
  void LateUpdate() override;

 private:
  void ShowCaptions(const Draggable& draggable);
  void Show(MobileActionZone& zone, Caption& shown, Caption caption);
  bool Perform(Draggable& draggable);
  void CloseZones();

  bool _isDragging = false;
  std::array<Caption, 3> _shown;  // by the buy, sell and use targets
};

}  // namespace odds
