// Shows and hides the scene's one tooltip.
#pragma once

#include "presentation/Tooltip.h"
#include "words/Singleton.h"

namespace odds {

class TooltipManager : public Component, public FirstInstance<TooltipManager> {
 public:
  // HideTooltip and IsShowing accept it unset, for instance once the tooltip has been destroyed;
  // ShowTooltip needs it set.
  Ref<Tooltip> tooltip;

  // The contents need to live only until the call returns.
  void ShowTooltip(const Tooltip::Contents& contents, Arg<BoxCollider> collider, Tooltip::Placement placement,
                   std::vector<Ref<BoxCollider>> neighbours = {});
  void HideTooltip();
  bool IsShowing() const;

 protected:
  void Awake() override { Register(); }
};

}  // namespace odds
