// Warms up and prints a few stickers, all of which the player may take.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/shop/StickerCell.h"

namespace odds {

class FancyText;
class PrinterBody;

class StickerPrinter : public QuestionMarkLevel {
 public:
  // Slides and paper feeds take their times from this, so changing it alters the pace of the whole
  // visit.
  StickerPrinter() { ShowDuration = 0.65f; }

  int MaxStickers = 3;
  int StickersClaimed = 0;  // on this visit
  // The member hides the type of the same name inside this class, hence the word class.
  Ref<class PrinterBody> PrinterBody;
  Ref<Object> Printer;
  Ref<Object> Sticker;  // the paper
  Ref<FancyText> PrinterText;
  std::vector<StickerCell> Cells;
  Ref<Button> SkipButton;
  std::vector<ClipRef> PrintSounds;

  // The paper goes from setup to start, is fed to printed, moves to end and leaves for
  // StickerOffscreenPosition. Printed and end are read as world positions, the other three as
  // local ones.
  Ref<Object> PaperSetupPosition;
  Ref<Object> PaperStartPosition;
  Ref<Object> PaperPrintedPosition;
  Ref<Object> PaperEndPosition;
  Ref<Object> StickerOffscreenPosition;
  Ref<Object> PrinterStartPosition;
  Ref<Object> PrinterEndPosition;
  Ref<Object> OffscreenPosition;

  void Setup() override;
  Tween Teardown() override;
  void PrintStickers();

 protected:
  void Connect() override;
  void Start() override;

 private:
  void StockPaper();
  void OnStickerTaken();
  Tween FeedPaper(float share, float seconds) const;
};

}  // namespace odds
