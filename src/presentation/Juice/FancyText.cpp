/*
 * Writes text into a label at once, piece by piece or as a number that counts up. SetText picks
 * the way, and each way stops the running effect before it writes, so that two effects never share
 * the label. The timed ways queue callbacks in one sequence held in _effect.
 */
#include "presentation/Juice/FancyText.h"

#include <cmath>

#include "engine/Numbers.h"
#include "engine/Utf8.h"
#include "engine/scene/Object.h"
#include "words/Strings.h"

namespace odds {

namespace {

std::string WholeNumber(long double rounded) {
  const std::string digits = Grouped(Saturate<uint64_t>(std::abs(rounded)));
  // The sign is added by hand because the digits are unsigned. A value of -0.4 rounds to negative
  // zero, which is not below 0 and shows as "0".
  return rounded < 0 ? "-" + digits : digits;
}

// A tag comes in with the character after it and a character with all its bytes, so that neither is ever seen
// half written.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    const char* start = text.data();
    // "a<b>cd" gives "a", "<b>c" and "d". A '<' that is never closed counts as a plain character,
    // and a tag at the very end becomes a piece of its own.
    while (text.starts_with('<') && text.find('>') != std::string_view::npos)
      text.remove_prefix(text.find('>') + 1);
    if (!text.empty()) Utf8::TakeCharacter(text);
    characters.emplace_back(start, text.data());
  }
  return characters;
}

}  // namespace

void FancyText::SetText(std::string_view newText, TextEffect effect) {
  if (effect == TextEffect::WriteIn) {
    WriteIn(Characters(newText), letterInterval);
  } else if (effect == TextEffect::WriteInWord) {
    WriteWordEffect(newText);
  } else if (const auto number = ParseNumber(newText); number && effect == TextEffect::CountUp) {
    CountUp(*number);
  } else {
    StopEffect();
    // Numbers are rounded and grouped even without an effect; text that is no number cannot count
    // up and also ends here.
    Show(number ? WholeNumber(std::round(*number)) : std::string(newText));
  }
}

Tween FancyText::WriteWordEffect(std::string_view str) {
  std::vector<std::string> words;
  Strings::ForEachPiece(str, " ", [&](std::string_view word) { words.push_back(std::string(word) + ' '); });
  return WriteIn(words, wordInterval);
}

Tween FancyText::WriteIn(const std::vector<std::string>& pieces, float interval) {
  StopEffect();
  Show("");
  _effect = Sequence();
  for (const std::string& piece : pieces) {
    // Label and piece are captured by value, since the list of pieces may be gone when the
    // callback runs.
    _effect.AppendCallback(Text, [label = Text, piece] { label->Text += piece; }).AppendInterval(interval);
  }
  return _effect;
}

void FancyText::CountUp(long double target) {
  StopEffect();
  TargetNumber = target;
  CurrentNumber = ParseNumber(String()).value_or(0);
  // From 0 to 100 in 20 intervals, each step adds 5.
  const long double increment = (TargetNumber - CurrentNumber) / countingIntervals;
  const auto step = [this, increment] {
    CurrentNumber += increment;
    Show(WholeNumber(std::nearbyint(CurrentNumber)));
  };

  _effect = Sequence();
  for (int i = 0; i < countingIntervals; ++i) {
    _effect.AppendCallback(this, step).AppendInterval(countUpDuration / static_cast<float>(countingIntervals));
  }
  // Ends on the target itself, as the repeated additions may have gathered a rounding error.
  _effect.AppendCallback(this, [this] { Show(WholeNumber(std::nearbyint(TargetNumber))); });
}

void FancyText::Show(std::string text) { Text->Text = std::move(text); }

// The effect runs on, so that the label is right when it is next seen.
void FancyText::OnDisable() {
  if (Text) KillTweensOf(&Text->Owner());
}

}  // namespace odds
