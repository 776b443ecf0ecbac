// An event that lays a paper before the player. Signing changes the run for good; rejecting changes nothing.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {

class Papers;

class Contract : public QuestionMarkLevel {
 public:
  Contract() { ShowDuration = 0.65f; }

  Ref<class Papers> Papers;
  Ref<Object> PapersStartPosition;  // shown
  Ref<Object> PapersEndPosition;    // hidden
  std::vector<ClipRef> SignSounds;

  void Setup() override;
  Tween Teardown() override;

 protected:
  void Connect() override;
  virtual void OnContractSigned() = 0;
  virtual void OnContractRejected() { Finish(); }

 private:
  void Sign();

  Vec2 _unsignedMaskPosition{};
};

}  // namespace odds
