// Opens the buy, sell and use targets that apply to whatever is being dragged, and does what the target under
// it says when it is let go.
#pragma once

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

 protected:
  void Start() override { CloseZones(); }
  void Update() override;

 private:
  void OpenBuyZone(Draggable& offer);
  void OpenUseZone(Draggable& item);
  bool Perform(Draggable& draggable);
  void CloseZones();

  bool _isDragging = false;
};

}  // namespace odds
