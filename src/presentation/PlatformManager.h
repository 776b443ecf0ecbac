// Says whether this is the phone version. It outlives the scenes.
#pragma once

#include "words/Singleton.h"

namespace odds {

class PlatformManager : public Singleton<PlatformManager> {
 public:
  enum class Platform { Mobile, Desktop };

  Platform CurrentPlatform = Platform::Mobile;

  bool IsMobile() const { return CurrentPlatform == Platform::Mobile; }

 protected:
  // It does not register, so a later copy never displaces the one that Instance found first.
  void Awake() override { Owner().KeepAcrossScenes(); }
};

}  // namespace odds
