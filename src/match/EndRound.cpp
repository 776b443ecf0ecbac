/*
 * Fills in the statistics of a run and plays their reveal: the envelope opens, the rows appear one
 * after another, and the buttons come last. Show sets the texts at once and returns the sequence
 * that Layout builds. Start has to run before the envelope moves, because it records the places to
 * which CloseEnvelope returns the pieces.
 */
#include "match/EndRound.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Numbers.h"
#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"
#include "presentation/ScreenOverlay.h"

namespace odds {
namespace {

// How much of the paper's time the envelope takes.
constexpr float kEnvelopeShare = 0.66f;

EndRound::Data SampleData() {
  return {.BestWord = "HELLO",
          .BestWordPoints = 100,
          .KnickKnacksBought = 10,
          .StickersBought = 10,
          .MostPlayedWordLength = 2,
          .MostPlayedWordLengthLevel = 10,
          .EventsVisited = 10,
          .MoneySpent = 1000,
          .FurthestLevel = 10};
}

}  // namespace

Tween EndRound::Show(const Data& data, bool win, bool progressSaved) {
  // Stored before Layout, which reads it to decide on the extra line.
  _progressSaved = progressSaved;
  ReferenceScreen->Show();
  SetData(data);
  return Layout(win);
}

void EndRound::Hide() { ReferenceScreen->Hide(); }

void EndRound::SetData(const Data& data) {
  BestWordText->Text = data.BestWord;
  BestWordPointsText->Text = Grouped(data.BestWordPoints);
  KnickKnacksBoughtText->Text = std::to_string(data.KnickKnacksBought);
  StickersBoughtText->Text = std::to_string(data.StickersBought);
  EventsVisitedText->Text = std::to_string(data.EventsVisited);
  FurthestLevelText->Text = std::to_string(data.FurthestLevel);
  MoneySpentText->Text = Currency(data.MoneySpent);

  // Lengths count from 1 and pictures from 0, so length 2 takes picture 1. A length without a
  // picture, such as the 0 of a run with no words, clears both the image and the level text.
  const int length = data.MostPlayedWordLength;
  const bool hasPicture = length >= 1 && length <= std::ssize(WordLengthImages);
  MostPlayedWordLengthImage->Sprite = hasPicture ? WordLengthImages[length - 1] : nullptr;
  MostPlayedWordLengthLevelText->Text =
      hasPicture ? fmt::format("Level {}", data.MostPlayedWordLengthLevel) : "";
}

// Everything is hidden first, so that a second showing does not start with rows left over from the
// last. After a win the final row stays hidden: of 9 rows, 8 appear, each followed by a pause of
// `ShowDelay`.
Tween EndRound::Layout(bool win) {
  TitleText->Text = win ? "You Win!" : "Game Over";
  TitleText->Tint = win ? WinColor : LoseColor;
  for (const Ref<Object>& row : Rows) row->SetActive(false);
  Buttons->SetActive(false);
  if (ProgressNotSaved) ProgressNotSaved->SetActive(false);

  const Tween reveal = Sequence().AppendCallback(this, [this, win] { OpenEnvelope(win); });
  for (int i = 0; i < std::ssize(Rows) - (win ? 1 : 0); ++i) {
    reveal.AppendCallback(this, [this, i] { Rows[i]->SetActive(true); }).AppendInterval(ShowDelay);
  }
  // The warning takes its turn after the rows and delays the buttons by one more pause.
  if (!_progressSaved && ProgressNotSaved) {
    reveal.AppendCallback(this, [this] { ProgressNotSaved->SetActive(true); }).AppendInterval(ShowDelay);
  }
  return reveal.AppendCallback(this, [this] { Buttons->SetActive(true); });
}

// Reads the closed layout, so nothing may have moved the envelope or the paper yet.
void EndRound::Start() {
  for (const Ref<Object>& piece : EnvelopeTransforms) {
    EnvelopeSpritesStartPos.emplace_back(piece, piece->LocalPosition());
  }
  PaperStartPos = PaperTransform->LocalPosition();
}

// The debug flags are cleared as they are read, so each setting plays once, with sample data.
void EndRound::Update() {
  if (std::exchange(_DebugWin, false)) Show(SampleData(), /*win=*/true);
  if (std::exchange(_DebugLose, false)) Show(SampleData(), /*win=*/false);
  if (std::exchange(_DebugHide, false)) {
    Hide();
    CloseEnvelope();
  }
}

// The envelope's pieces move by a distance from where they stand, while the paper goes to a fixed
// point, shifted by `LosePaperY` after a loss. At the default 0.5 seconds the pieces take 0.33,
// and the paper arrives after them.
void EndRound::OpenEnvelope(bool win) {
  for (const Ref<Object>& piece : EnvelopeTransforms) {
    MoveLocalY(piece, piece->LocalPosition().y + EnvelopeYDelta, EnvelopeShowDuration * kEnvelopeShare)
        .Ease(EnvelopeShowEase);
  }
  MoveLocal(PaperTransform, PaperEndPos + Vec2(0, win ? 0 : LosePaperY), EnvelopeShowDuration)
      .Ease(EnvelopeShowEase);
}

void EndRound::CloseEnvelope() {
  for (const auto& [piece, start] : EnvelopeSpritesStartPos) {
    MoveLocal(piece, start, EnvelopeShowDuration * kEnvelopeShare).Ease(EnvelopeShowEase);
  }
  MoveLocal(PaperTransform, PaperStartPos, EnvelopeShowDuration).Ease(EnvelopeShowEase);
}

}  // namespace odds
