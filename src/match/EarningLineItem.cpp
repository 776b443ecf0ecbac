/*
 * Fills a line's three labels out of sight, then slides and fades them in, the name first and the
 * amount last with a sound and a pulse.
 */
#include "match/EarningLineItem.h"

#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"

namespace odds {
namespace {

// Reveal undoes exactly this, ending at height 0 and full opacity, so the labels must be laid out
// to rest at height 0.
void Conceal(Label& label, std::string text) {
  label.Text = std::move(text);
  label.Tint.A = 0;
  label.SetLocalPosition({label.LocalPosition().x, -10});
}

Tween Reveal(Label& label) {
  return Sequence().Append(MoveLocalY(label, 0, 0.25f)).Join(Fade(label, 1, 0.25f));
}

}  // namespace

void EarningLineItem::Initialize(int quantity, std::string name, int amount) {
  Conceal(*QuantityLabel, std::to_string(quantity));
  Conceal(*NameLabel, std::move(name));
  Conceal(*AmountLabel, "$" + std::to_string(amount));
}

// Initialize must have run, as a missing quantity is recognised by its text, "-1", and that label
// then stays hidden.
Tween EarningLineItem::Show() {
  const Tween reveal = Sequence().Ease(Easing::OutBack).Append(Reveal(*NameLabel));
  if (QuantityLabel->Text != std::to_string(EarningLineItemData::kNoQuantity)) {
    reveal.Join(Reveal(*QuantityLabel));
  }
  reveal.AppendInterval(0.05f).Append(Reveal(*AmountLabel));
  return reveal.Join(DelayedCall(this, 0, [this] {
    AudioManager::Instance().RandomSoundEffect(CashSounds);
    HapticManager::Pulse(HapticType::LightImpact);
  }));
}

}  // namespace odds
