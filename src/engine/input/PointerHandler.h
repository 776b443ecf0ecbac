// Mixed into a component that wants to hear of the pointer on its object's collider or images.
#pragma once

namespace odds {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

 protected:
  friend class PointerRouter;

  // A lifted finger stays over its collider until the next touch, so that what a tap opened stays open.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  // On every later frame of the press, wherever the pointer is.
  virtual void OnPointerDrag() {}
  // Released over the object that was pressed; OnPointerUp follows.
  virtual void OnPointerClick() {}
  // Every press ends in exactly one of these two, wherever the pointer is. It is cancelled when the window
  // loses the pointer or the object is hidden.
  virtual void OnPointerUp() {}
  virtual void OnPointerCancel() {}
};

}  // namespace odds
