/*
 * Connect remembers where the signature mask starts, and each Setup puts it back before the paper
 * slides in, so a contract shown again looks unsigned.
 */
#include "run/events/Contracts/Contract.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"
#include "presentation/Papers.h"

namespace odds {
namespace {

// Long enough to watch the signature being written.
constexpr float kSigningSeconds = 0.65f;

}  // namespace

void Contract::Connect() {
  _unsignedMaskPosition = Papers->SpriteMask->LocalPosition();
  Papers->SignButton->OnClick.Add(this, &Contract::Sign);
  Papers->RejectButton->OnClick.Add(this, &Contract::OnContractRejected);
}

void Contract::Setup() {
  QuestionMarkLevel::Setup();
  Papers->SpriteMask->SetLocalPosition(_unsignedMaskPosition);
  SlideIn(Papers, *PapersEndPosition, *PapersStartPosition);
}

Tween Contract::Teardown() {
  QuestionMarkLevel::Teardown();
  return SlideOut(Papers, *PapersEndPosition);
}

// The contract's effect applies at once, while Finish waits 0.65 seconds. Rejecting skips Commit
// and the effect and, unless overridden, goes straight to Finish.
void Contract::Sign() {
  Commit();
  AudioManager::Instance().RandomSoundEffect(SignSounds);
  HapticManager::Pulse(HapticType::LightImpact);
  OnContractSigned();
  DelayedCall(this, kSigningSeconds, [this] { Finish(); });
}

}  // namespace odds
