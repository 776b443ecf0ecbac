// Puts text on a label: at once, letter by letter, word by word, or counted up from the number that it shows.
// A new text stops whatever effect was still writing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Label.h"
#include "engine/time/Tween.h"

namespace odds {

class FancyText : public Component {
 public:
  enum class TextEffect { None, WriteIn, WriteInWord, CountUp };

  Ref<Label> Text;
  float letterInterval = 0.05f;
  float wordInterval = 0.25f;
  float countUpDuration = 1;
  int countingIntervals = 50;
  // Wide enough to hold every score exactly.
  long double CurrentNumber = 0;
  long double TargetNumber = 0;

  // Without an effect, a text that is a number is rounded and grouped: "1250.4" shows as 1,250.
  void SetText(std::string_view newText, TextEffect effect = TextEffect::None);
  Tween WriteWordEffect(std::string_view str);
  // Leaves the label as it stands.
  void StopEffect() { _effect.Kill(); }
  const std::string& String() const { return Text->Text; }

 protected:
  void OnDisable() override;

 private:
  Tween WriteIn(const std::vector<std::string>& pieces, float interval);
  void CountUp(long double target);
  void Show(std::string text);

  Tween _effect;
};

using TextEffect = FancyText::TextEffect;

}  // namespace odds
