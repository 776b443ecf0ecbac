// The end of a run: a letter that rises out of its envelope.
#include <fmt/format.h>

#include "match/EndRound.h"
#include "match/GameManager.h"
#include "match/WordLengthLevel.h"
#include "scenes/GameScene.h"
#include "scenes/PageKit.h"

namespace odds {
namespace {

constexpr Vec2 kPaperSize{860, 900};
constexpr float kRowWidth = 720;
constexpr float kRowHeight = 68;
constexpr float kFirstRowY = 240;
constexpr float kEnvelopeBottom = 1130;

// The row's place comes from how many rows are already in summary.Rows, so the order of calls is
// the order on the letter. The first lands at y 240, the third at 240 - 2 * 68 = 104. A row has to
// be stored before the next call, or both would share one place.
Object& AddRow(EndRound& summary, const std::string& caption) {
  const float y = kFirstRowY - kRowHeight * static_cast<float>(summary.Rows.size());
  Object& row = AddBox(*summary.PaperTransform, caption, {0, y}, {kRowWidth, kRowHeight});
  AddImage(row, "Rule", "UI/Square", {0, -kRowHeight / 2}, {kRowWidth, 2},
           Palettes::kFadedInk.WithAlpha(0.25f));
  // In a row that runs from -360 to 360, the caption covers -360 to 20, and a value of the usual
  // width starts at 30.
  AddLabel(row, "Caption", caption, {-170, 0}, {380, kRowHeight},
           {.Size = 36, .Tint = Palettes::kFadedInk, .Horizontal = Align::Start});
  summary.Rows.emplace_back(row);
  return row;
}

// Whatever its width, the value's right edge meets the row's: a width of 330 centres it at 195 and
// one of 170 at 275, and both end at 360.
Label& AddValue(Object& row, float width = 330) {
  return AddLabel(row, "Value", "", {(kRowWidth - width) / 2, 0}, {width, kRowHeight},
                  {.Size = 44, .Tint = Palettes::kInk, .Horizontal = Align::End});
}

void AddRows(EndRound& summary) {
  summary.BestWordText = AddValue(AddRow(summary, "Best word"));
  summary.BestWordPointsText = AddValue(AddRow(summary, "Best score"));

  Object& length = AddRow(summary, "Most played length");
  summary.MostPlayedWordLengthLevelText = AddValue(length, 170);
  // The narrow value starts at 190, and the ball, centred at 146 and 68 wide, ends just before it
  // at 180.
  summary.MostPlayedWordLengthImage = AddImage(length, "Ball", "Consumables/1-Ball", {146, 0}, {68, 68});
  // The pictures go in from one letter upwards, so the one for n letters is at index n - 1.
  for (int letters = 1; letters <= WordLengthSettings::kLongestWord; ++letters) {
    summary.WordLengthImages.push_back(Art(fmt::format("Consumables/{}-Ball", letters)));
  }

  summary.KnickKnacksBoughtText = AddValue(AddRow(summary, "Knick-knacks collected"));
  summary.StickersBoughtText = AddValue(AddRow(summary, "Stickers collected"));
  summary.EventsVisitedText = AddValue(AddRow(summary, "Events visited"));
  summary.MoneySpentText = AddValue(AddRow(summary, "Money spent"));
  // This row has to stay last, because AddProgressNotSaved takes its place from Rows.back().
  summary.FurthestLevelText = AddValue(AddRow(summary, "Furthest level"));
}

// A win leaves out the last row, and this takes its place.
void AddProgressNotSaved(EndRound& summary) {
  const Vec2 at = summary.Rows.back()->LocalPosition();
  summary.ProgressNotSaved =
      AddLabel(*summary.PaperTransform, "ProgressNotSaved", "Your progress could not be saved.", at,
               {kRowWidth, kRowHeight}, {.Size = 36, .Tint = Palettes::kDanger})
          .Owner();
}

// It is laid out where it rests when open, and starts that much lower.
Object& AddEnvelopePiece(EndRound& summary, Object& page, const char* name, std::string_view sprite) {
  // The place is worked out from the sprite's own height, so the back and the front share a bottom
  // edge at 1130 even if their heights differ.
  const Vec2 rest = OnCanvas(960, kEnvelopeBottom - SizeOf(Art(sprite)).y / 2);
  // EnvelopeYDelta is read while building, so setting it after this call would not change where
  // the piece starts.
  Object& piece = AddImage(page, name, sprite, rest - Vec2(0, summary.EnvelopeYDelta)).Owner();
  summary.EnvelopeTransforms.emplace_back(piece);
  return piece;
}

void AddButtons(EndRound& summary, Object& page) {
  // Beside the seal, and well clear of the bottom of the window.
  summary.Buttons = page.AddChild("Buttons", OnCanvas(960, 950));
  AddButton(*summary.Buttons, "SummaryMenuButton", "Main Menu", {-260, 0}, {340, 96},
            {.Face = Palettes::kIvory})
      .OnClick.Add(&summary, [] { GameManager::Instance().GoToMainMenu(); });
  AddButton(*summary.Buttons, "RestartButton", "New Run", {260, 0}, {340, 96}, kGoButton)
      .OnClick.Add(&summary, [] { GameManager::Instance().Restart(); });
}

}  // namespace

// The back of the envelope, the letter and the front are added in that order, so that the letter
// lies between the two.
void BuildSummary(GameScene& scene) {
  auto& summary = scene.Root.AddChild("EndRound").Add<EndRound>();
  summary.ReferenceScreen = AddOverlay(summary.Owner(), "SummaryScreen");
  summary.WinColor = Color::Hex(0x1B9A4E);
  summary.LoseColor = Color::Hex(0xD23556);
  summary.ShowDelay = 0.22f;
  summary.EnvelopeShowDuration = 0.9f;
  summary.EnvelopeShowEase = Easing::OutCubic;  // an overshoot would carry the letter off the screen
  Object& page = *summary.ReferenceScreen->Modal;

  AddEnvelopePiece(summary, page, "EnvelopeBack", "Table/EnvelopeBack");
  summary.PaperTransform = AddImage(page, "Paper", "Table/Letter", OnCanvas(960, 800), kPaperSize).Owner();
  // Canvas y counts down from the top, so going from 800 to 530 lifts the letter by 270.
  summary.PaperEndPos = OnCanvas(960, 530);
  summary.TitleText =
      AddLabel(*summary.PaperTransform, "TitleText", "", {0, 350}, {kRowWidth, 120}, {.Size = 104});
  AddRows(summary);
  AddProgressNotSaved(summary);
  AddEnvelopePiece(summary, page, "EnvelopeFront", "Table/EnvelopeFront");
  AddButtons(summary, page);
}

}  // namespace odds
