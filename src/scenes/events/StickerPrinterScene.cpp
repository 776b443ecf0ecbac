/*
 * Builds the stage for the sticker printer event: a casing with a collider and a display, the
 * paper with its sticker cells, and the markers for the places of printer and paper. The objects
 * are made first and then handed to the StickerPrinter component through its fields. Paper and
 * casing are separate objects, so each can be placed on its own, and the draw order makes the
 * paper pass through the casing.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Resources.h"
#include "run/events/PrinterBody.h"
#include "run/events/StickerPrinter.h"
#include "scenes/NotecardKit.h"
#include "scenes/StickerKit.h"
#include "scenes/events/EventKit.h"

namespace odds {
namespace {

// The paper comes out of the slit: the casing is drawn behind it, and again from the slit down in front.
Object& AddCasing(Object& printer) {
  constexpr float kSlitHeight = 133;
  Object& casing = AddProp(printer, "Printer").Owner();
  // The mask is 400 high and centred 200 below the slit, at 133 - 200 = -67, which puts its top
  // edge at 133, level with the slit.
  auto& belowSlit = casing.AddChild("BelowSlit", Units(0, kSlitHeight - 200)).Add<SpriteMask>();
  belowSlit.Size = Units(720, 400);
  AddSprite(casing, "Front", "Events/Printer", {}, Layers::kProps, 5).Mask = belowSlit;
  return casing;
}

}  // namespace

void BuildStickerPrinter(RandomEventDB& events, bool phone) {
  // The body comes first, so that the printer has the last word on whether it answers the pointer.
  Object& stage = AddEventObject(events);
  // The casing hangs under this object, so moving the printer carries the collider, the display
  // and the front along.
  Object& printer = stage.AddChild("Printer", kPropHidingPlace);
  Object& casing = AddCasing(printer);
  AddCollider(casing, Units(700, 340));
  auto& body = casing.Add<PrinterBody>();
  body.HoverOffset = {0, 0.2f};

  auto& event = stage.Add<StickerPrinter>();
  SetUpEvent(events, event,
             {"StickerPrinter", "StickerPrinter", "Sticker Printer", "Prints 3 free stickers.",
              Terms("3 fresh stickers. Take all that you have room for.", "nothing.")});
  AddPostscript(event, phone ? "Drag a sticker up to your shelf to keep it." : "Click a sticker to keep it.");
  event.Printer = printer;
  event.PrinterBody = body;
  event.PrinterText = AddFancyText(AddLabel(AddCanvas(casing, "Display", Layers::kProps, 6), "PrinterText", "",
                                            {1, -7}, {300, 66}, {.Size = 42, .Tint = Palettes::kInk}));
  event.PrintSounds = Resources::Clips("Sounds/Print");
  event.SkipButton = AddChoice(event, "SkipButton", "Done", ButtonPlace::Middle, {.TextSize = 44});

  // Order 2 keeps the paper under the casing's front at 5, which hides whatever part of it is
  // still below the slit.
  event.Sticker = AddProp(stage, "PrinterPaper", kPropHidingPlace, Layers::kProps, 2).Owner();
  // One cell for each of the 3 stickers that the event text promises.
  for (const float x : {-165.f, 0.f, 165.f})
    event.Cells.push_back(AddStickerCell(*event.Sticker, Units(x, -6), 3));

  const auto marker = [&stage](const char* name, float y) -> Object& {
    return stage.AddChild(name, {kPropPlace.x, y});
  };
  // Three fields share one hidden marker, so moving it moves all three places.
  event.OffscreenPosition = event.PaperSetupPosition = event.StickerOffscreenPosition = AddHiddenMarker(stage);
  // Printer and paper share this marker, so the paper starts out in line with the printer.
  event.PrinterStartPosition = event.PaperStartPosition = marker("Printing", -2);
  event.PaperPrintedPosition = marker("PaperPrinted", 3.2f);
  event.PaperEndPosition = marker("PaperEnd", 2.8f);
  event.PrinterEndPosition = marker("PrinterEnd", -4.2f);
}

}  // namespace odds
