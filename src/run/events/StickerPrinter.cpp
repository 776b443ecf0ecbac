/*
 * Runs the printer as a chain of timed steps. Setup stocks the cells and slides printer and paper
 * in, a delayed call starts PrintStickers, and the end of that sequence reveals the stickers and
 * enables the skip button. The visit finishes when enough stickers are taken or the player skips.
 */
#include "run/events/StickerPrinter.h"

#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "items/Item.h"
#include "items/ItemDB.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"
#include "presentation/Juice/FancyText.h"
#include "run/events/PrinterBody.h"

namespace odds {
namespace {

// Longer than the 0.65-second slides begun in Setup, so the paper has come to rest before the
// printing moves it.
constexpr float kWarmUpSeconds = 1;

float Stutter() { return Random::Range(0.15f, 0.3f); }

}  // namespace

void StickerPrinter::Connect() { SkipButton->OnClick.Add(this, &StickerPrinter::Finish); }

void StickerPrinter::Start() { PrinterBody->Complete = true; }

void StickerPrinter::Setup() {
  QuestionMarkLevel::Setup();
  StickersClaimed = 0;
  // The base Setup has just turned it on, and EnableAfter takes over only when printing starts;
  // without this line the player could skip during the warm-up.
  SkipButton->Interactable = false;
  StockPaper();

  SlideIn(Printer, *OffscreenPosition, *PrinterStartPosition);
  Sticker->SetRotation(PaperStartPosition->Rotation());
  SlideIn(Sticker, *PaperSetupPosition, *PaperStartPosition);
  PrinterText->SetText("Warming up...");
  DelayedCall(this, kWarmUpSeconds, [this] {
    PrinterText->SetText("Ready", TextEffect::WriteIn);
    PrintStickers();
  });
}

void StickerPrinter::StockPaper() {
  // There must be a cell for each sticker rolled, as at() throws past the end. Cells beyond the
  // number rolled are not stocked.
  const ItemTemplates stickers = ItemDB::Instance().RollConsumables(MaxStickers, ItemDB::PackExcludes);
  for (size_t i = 0; i < stickers.size(); ++i)
    Cells.at(i).Stock(Instantiate(*stickers[i]), [this] { OnStickerTaken(); });
}

void StickerPrinter::PrintStickers() {
  PrinterText->SetText("Printing...", TextEffect::WriteIn);
  if (!PrintSounds.empty()) {
    AudioManager::Instance().RandomSoundEffect(PrintSounds);
    HapticManager::Pulse(HapticType::SoftImpact);
  }

  // Three feeds with a random pause after the first two, then paper and printer move to their end
  // places together. With a ShowDuration of 0.65 this takes about 1.5 seconds plus 0.3 to 0.6 of
  // pauses.
  const Tween printing = Sequence();
  printing.Append(FeedPaper(0.33f, ShowDuration / 3)).AppendInterval(Stutter());
  printing.Append(FeedPaper(0.66f, ShowDuration / 2)).AppendInterval(Stutter());
  printing.Append(FeedPaper(1, ShowDuration / 2))
      .Append(Rotate(Sticker, 0, ShowDuration).Ease(ShowEase))
      .Join(Move(Sticker, PaperEndPosition->Position(), ShowDuration).Ease(ShowEase))
      .Join(Move(Printer, PrinterEndPosition->Position(), ShowDuration).Ease(ShowEase));
  // Stickers appear only once the paper has stopped, at the moment skipping becomes possible.
  EnableAfter(printing, *SkipButton, [this] {
    for (const StickerCell& cell : Cells) cell.ShowSticker();
  });
}

Tween StickerPrinter::FeedPaper(float share, float seconds) const {
  // Scales the height alone, measured from world zero and not from the paper's start: for a
  // printed height of -6, shares of 0.33, 0.66 and 1 give -1.98, -3.96 and -6.
  return Move(Sticker, PaperPrintedPosition->Position() * Vec2(1, share), seconds).Ease(ShowEase);
}

void StickerPrinter::OnStickerTaken() {
  // Counts first, then compares: with a maximum of 3, the third sticker ends the visit.
  if (++StickersClaimed >= MaxStickers) Finish();
}

Tween StickerPrinter::Teardown() {
  QuestionMarkLevel::Teardown();
  for (const StickerCell& cell : Cells) cell.ShowPicture();
  SlideOut(Sticker, *StickerOffscreenPosition);
  return SlideOut(Printer, *OffscreenPosition);
}

}  // namespace odds
