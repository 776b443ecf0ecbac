// The events that are one prop and a button or two.
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Resources.h"
#include "run/events/GiftExchange.h"
#include "run/events/GiftExchangeEvent.h"
#include "run/events/ItemOffer.h"
#include "run/events/Magic8Ball.h"
#include "run/events/Magic8BallEvent.h"
#include "run/events/PiggyBank.h"
#include "run/events/PiggyBankEvent.h"
#include "run/events/PillHand.h"
#include "run/events/Pills.h"
#include "run/events/PrinterBody.h"
#include "run/events/StickerPrinter.h"
#include "run/events/TileStew.h"
#include "run/events/TileStewEvent.h"
#include "run/events/Wheel.h"
#include "run/events/WheelEvent.h"
#include "scenes/ItemTables.h"
#include "scenes/NotecardKit.h"
#include "scenes/StickerKit.h"
#include "scenes/events/EventKit.h"

namespace odds {
namespace {

// The hand is a prop with its shadow, placed sideways from the parent's middle. It needs the
// collider to be found by the pointer, and the PillHand on the same object holds how far it lifts
// on hover.
PillHand& AddHand(Object& hands, const std::string& sprite, float x) {
  Object& hand = AddProp(hands, sprite, Units(x, 0)).Owner();
  AddCollider(hand, Units(290, 500));
  auto& holder = hand.Add<PillHand>();
  holder.HoverOffset = {0, 0.6f};
  return holder;
}

// Shared by the doll and the promise. The event is made as T but handled as an ItemOffer, so T has
// to derive from that and nothing special to T can be set here.
template <class T>
void AddOffer(RandomEventDB& events, const EventTexts& texts, const std::string& figure) {
  ItemOffer& offer = AddEvent<T>(events, texts);
  Object& stage = offer.Owner();
  // Created off the stage at the hiding place. The scale is put on the figure's own object, so its
  // shadow grows along with it.
  offer.Figure = AddProp(stage, figure, kPropHidingPlace).Owner();
  offer.Figure->SetLocalScale(1.2f);
  // StartPos is the shown place and EndPos the hidden one, the reverse of the order in which the
  // figure first travels.
  offer.StartPos = AddShownMarker(stage);
  offer.EndPos = AddHiddenMarker(stage);
  offer.SkipButton = AddSkip(offer);
  offer.TakeButton = AddChoice(offer, "TakeButton", "Take", ButtonPlace::Right);
}

}  // namespace

// The pot is made of layers that let tiles sink into it: the back and the spoon lie on the props
// layer, the front on the default layer above the resting pieces. A tile at rest is therefore
// drawn behind the front.
void BuildTileStew(RandomEventDB& events) {
  auto& event = AddEvent<TileStewEvent>(
      events, {"TileStew", "TileStew", "Tile Stew", "Stir your tiles into random letters worth more points."});
  Object& stage = event.Owner();
  // The canvas counts downwards, so 660 puts the pot 80 lower than the usual prop place at 580.
  event.PotStartPosition = stage.AddChild("Shown", InWorld(1320, 660));
  event.PotEndPosition = AddHiddenMarker(stage);
  event.SkipButton = AddSkip(event);
  event.StirButton = AddChoice(event, "StirButton", "Stir", ButtonPlace::Right);

  Object& pot = AddProp(stage, "PotBack", kPropHidingPlace).Owner();
  pot.SetLocalScale(1.2f);
  // The spoon is a child of the pot, sorted at 2 to lie over the back at 1.
  AddSprite(pot, "Spoon", "Events/Spoon", Units(120, 130), Layers::kProps, 2).Owner().SetLocalRotation(160);
  AddSprite(pot, "PotFront", "Events/PotFront", {}, Layers::kDefault, kOverPieces);

  event.TilePot = pot.Add<TileStew>();
  event.TilePot->SpreadRadius = 2.2f;
  // The entrance belongs to the stage, far to the right, so it stays put while the pot moves. The
  // three points below belong to the pot and move and scale with it.
  event.TilePot->TileEntrancePosition = stage.AddChild("Entrance", {30, -6});
  // Heights are measured in the pot's own space: target 150, deposit 50, exit 260. With the scale
  // of 1.2 the target ends up 180 above the pot's middle.
  event.TilePot->StewTargetPosition = pot.AddChild("Target", Units(0, 150));
  event.TilePot->StewDepositPosition = pot.AddChild("Deposit", Units(0, 50));
  event.TilePot->TileExitPosition = pot.AddChild("Exit", Units(0, 260));
}

// One button in the middle serves this event. It is made with an empty caption, and ButtonText
// gives the event the label to fill.
void BuildPiggyBank(RandomEventDB& events) {
  auto& event = AddEvent<PiggyBankEvent>(
      events, {"PiggyBank", "PiggyBank", "Piggy Bank", "Sell your things for 4 times their value."});
  Object& stage = event.Owner();
  event.PiggyStartPosition = stage.AddChild("Shown", InWorld(1320, 640));
  event.PiggyEndPosition = AddHiddenMarker(stage);
  event.SellButton = AddChoice(event, "SellButton", "", ButtonPlace::Middle);
  event.ButtonText = CaptionOf(*event.SellButton);

  // The component sits on the drawing's own object here, so whatever moves or squashes the pig
  // also moves its entry and deposit points.
  Object& pig = AddProp(stage, "PiggyBank", kPropHidingPlace, Layers::kDefault, kOverPieces).Owner();
  pig.SetLocalScale(1.2f);
  event.PiggyBankObject = pig.Add<PiggyBank>();
  // The entry lies directly above the deposit point, so an item drops in a straight line.
  event.PiggyBankObject->ItemEntryPoint = pig.AddChild("Entry", Units(46, 220));
  event.PiggyBankObject->DepositPoint = pig.AddChild("Deposit", Units(46, 10));
}

// The box is assembled under one parent that starts at the hidden marker, so the markers have to
// be made before it.
void BuildGiftExchange(RandomEventDB& events) {
  auto& event = AddEvent<GiftExchangeEvent>(events, {"GiftExchange", "GiftExchange", "Gift Exchange",
                                                     "Swap your first Knick Knack for a rarer one."});
  Object& stage = event.Owner();
  event.BoxStartPosition = stage.AddChild("Shown", InWorld(1320, 680));
  // Lies 27 below the shared prop place: the usual 25 and 2 more.
  event.BoxEndPosition = stage.AddChild("Hidden", kPropHidingPlace - Vec2(0, 2));
  event.SkipButton = AddSkip(event);
  event.SwapButton = AddChoice(event, "SwapButton", "", ButtonPlace::Right);
  event.ButtonText = CaptionOf(*event.SwapButton);

  Object& box = stage.AddChild("GiftBox", event.BoxEndPosition->LocalPosition());
  auto& gift = box.Add<GiftExchange>();
  // Base and lid are drawn above the resting pieces, with the lid one step higher so that it
  // covers the base where they meet.
  gift.BoxBase = AddProp(box, "GiftBase", {}, Layers::kDefault, kOverPieces).Owner();
  gift.BoxLid = box.AddChild("Lid");
  gift.LidRenderer = AddProp(*gift.BoxLid, "GiftLid", Units(0, 190), Layers::kDefault, kOverPieces + 1);
  gift.ItemHolder = box.AddChild("ItemHolder");
  // The poses are empty objects that record where base and lid can go. The lid's pose is to the
  // right and turned by -32, and because both are children of the box they stay correct wherever
  // it stands.
  gift.BoxBasePosition = box.AddChild("BasePose");
  gift.BoxLidPosition = box.AddChild("LidPose", Units(190, 110));
  gift.BoxLidPosition->SetLocalRotation(-32);
  gift.RevealPosition = box.AddChild("Reveal", Units(-40, 250));
  event.GiftExchangeObject = gift;
}

// The stage holds three separate things: the pointer, the wheel and the buttons. The wheel has its
// own object, so it can turn and travel without the others.
void BuildWheel(RandomEventDB& events) {
  auto& event = AddEvent<WheelEvent>(
      events, {"PrizeWheel", "Wheel", "Prize Wheel", "Spin for an exceptional Knick Knack, or go bankrupt.",
               "Spin for free! You need room on your shelf.\nFive slices win a Knick Knack. The Bankrupt slice "
               "takes all of yours away."});
  Object& stage = event.Owner();
  event.WheelStartPosition = AddShownMarker(stage);
  event.WheelEndPosition = AddHiddenMarker(stage);
  // Placed beside the spot where the wheel will be shown, not at the hiding place. As a child of
  // the stage it doesn't spin, and order 3 keeps it above the wheel's face at 1.
  event.Pointer = AddProp(stage, "WheelPointer", kPropPlace - Units(322, 0), Layers::kProps, 3).Owner();
  event.SkipButton = AddSkip(event);
  event.SpinButton = AddChoice(event, "SpinButton", "Spin", ButtonPlace::Right);

  // Six equal slices take 60 degrees each, so with one centred at the top, the left side, 90
  // degrees on, falls on a border between two. Turning the face by 30 moves a centre there. Only
  // the face is turned, and the wheel's own rotation still starts at 0.
  Object& wheel = stage.AddChild("Wheel", kPropHidingPlace);
  // The drawing has a slice at the top; the pointer is at the left.
  AddSprite(wheel, "Face", "Events/Wheel", {}, Layers::kProps, 1).Owner().SetLocalRotation(30);
  event.WheelObject = wheel.Add<Wheel>();
  event.WheelObject->ItemRadius = Units(180);
  // The table must have an entry named Bankrupt, because the search result is used directly. What
  // is kept is a pointer to that entry, so the table has to stay in place as long as the wheel
  // does.
  event.WheelObject->BankruptItemPrefab =
      &*std::ranges::find(KnickKnackTable(), "Bankrupt", &ItemTemplate::Name);
}

// The ball offers one button and no skip. Its answer is built from a triangle and a text that are
// both invisible at first.
void BuildMagic8Ball(RandomEventDB& events) {
  auto& event = AddEvent<Magic8BallEvent>(
      events, {"Magic8Ball", "Magic8Ball", "Magic 8-Ball", "Your most played word length gains 3 levels.",
               "Give it a shake!\nYour most played word length goes up 3 levels, for free."});
  Object& stage = event.Owner();
  event.BallStartPosition = AddShownMarker(stage);
  event.BallEndPosition = AddHiddenMarker(stage);
  event.ShakeButton = AddChoice(event, "ShakeButton", "Shake", ButtonPlace::Middle);

  Object& object = AddProp(stage, "EightBall", kPropHidingPlace).Owner();
  object.SetLocalScale(1.25f);
  auto& ball = object.Add<Magic8Ball>();
  ball.ShakeSounds = Resources::Clips("Sounds/Shake");
  ball.TriangleSprite =
      AddSprite(object, "Triangle", "Events/EightBallTriangle", Units(0, -29), Layers::kProps, 2);
  // Only the alpha is cleared, so the tint keeps its colour for a later fade in.
  ball.TriangleSprite->Tint.A = 0;
  ball.Triangle = ball.TriangleSprite->Owner();
  // The canvas is a child of the ball, so the text takes over its scale of 1.25 and follows each
  // shake. Order 3 puts it above the triangle.
  Object& canvas = AddCanvas(object, "Answer", Layers::kProps, 3);
  ball.triangleCanvas = canvas.Get<Canvas>();
  ball.triangleText = AddLabel(canvas, "AnswerText", "", {0, 16}, {118, 100},
                               {.Size = 27, .Tint = kWhite.WithAlpha(0), .Wraps = true});
  event.Magic8BallObject = ball;
}

// The two buttons use Left and Right, the places otherwise taken by a skip and a choice, so
// neither pill looks like the way out.
void BuildPills(RandomEventDB& events) {
  auto& event = AddEvent<Pills>(
      events, {"Pills", "Pills", "Two Pills", "Restart this board, or skip to the next one. You must choose.",
               "Blue: restart this board, with 1 word fewer per match.\nRed: skip to the next board, with 3 "
               "more words and 1 more blank per match."});
  Object& stage = event.Owner();
  event.HandsStartPosition = stage.AddChild("Shown", InWorld(1320, 660));
  event.HandsEndPosition = AddHiddenMarker(stage);
  // The parent begins at the hiding place and the hands sit at fixed offsets from it, so one move
  // brings in both.
  event.Hands = stage.AddChild("Hands", kPropHidingPlace);
  event.BlueHand = AddHand(*event.Hands, "BlueHand", -180);
  event.RedHand = AddHand(*event.Hands, "RedHand", 180);
  // Each button gets its own colour in place of the kit's default, with the text size of 44 that
  // skip buttons have too.
  event.BluePillButton = AddChoice(event, "BluePillButton", "Blue Pill", ButtonPlace::Left,
                                   {Color::Hex(0x42B0ED), Palettes::kInk, 44});
  event.RedPillButton = AddChoice(event, "RedPillButton", "Red Pill", ButtonPlace::Right,
                                  {Color::Hex(0xFF6B6B), Palettes::kInk, 44});
}

// Both offers differ only in class, texts and figure. The amounts in the cards are plain text, so
// they must be kept equal to what the items do.
void BuildItemOffers(RandomEventDB& events) {
  AddOffer<DollOffer>(events,
                      {"DollOffer", "DollOffer", "Faceless Doll", "A free Knick Knack, with strings attached.",
                       "Gain: 5 more blanks per match, while you only play words made of blanks.\nUse a letter "
                       "tile and it turns cursed: 2 fewer blanks."},
                      "Doll");
  AddOffer<PromiseOffer>(
      events,
      {"PromiseOffer", "PromiseOffer", "A Promise", "A free Knick Knack, if you can keep your word.",
       "Gain: +50 mult on every word, while you play no nouns.\nPlay one and it breaks, and gives nothing ever "
       "again."},
      "Bottle");
}

// The kit's AddEvent would attach the event straight away, so its steps are taken one by one here:
// object first, then the printer's body, then the event and its setup.
void BuildStickerPrinter(RandomEventDB& events) {
  // The body comes first, so that the printer has the last word on whether it answers the pointer.
  Object& stage = AddEventObject(events);
  Object& printer = stage.AddChild("Printer", kPropHidingPlace);
  // Order 5 puts the casing above the paper, which has the default order of 1, so the paper can
  // come out from behind it.
  Object& casing = AddProp(printer, "Printer", {}, Layers::kProps, 5).Owner();
  AddCollider(casing, Units(700, 340));
  auto& body = casing.Add<PrinterBody>();
  body.HoverOffset = {0, 0.2f};

  // From here on the kit's parts can be used. SetUpEvent has to run before the button is added,
  // since it makes the canvas that the button goes on.
  auto& event = stage.Add<StickerPrinter>();
  SetUpEvent(events, event,
             {"StickerPrinter", "StickerPrinter", "Sticker Printer", "Prints 3 free stickers.",
              "Three fresh stickers, free!\nTake as many as you have room for."});
  event.Printer = printer;
  event.PrinterBody = body;
  // The display hangs on the casing, one step above it, so it moves with the body when that lifts
  // on hover.
  event.PrinterText = AddFancyText(AddLabel(AddCanvas(casing, "Display", Layers::kProps, 6), "PrinterText", "",
                                            {1, -7}, {300, 66}, {.Size = 42, .Tint = Palettes::kInk}));
  event.PrintSounds = Resources::Clips("Sounds/Print");
  event.SkipButton = AddChoice(event, "SkipButton", "Done", ButtonPlace::Middle, {.TextSize = 44});

  // The sheet is a child of the stage and not of the printer, so the two can part ways after
  // printing.
  event.Sticker = AddProp(stage, "PrinterPaper", kPropHidingPlace).Owner();
  // Three cells side by side, 165 apart and listed from left to right. They belong to the sheet
  // and travel with it.
  for (const float x : {-165.f, 0.f, 165.f})
    event.Cells.push_back(AddStickerCell(*event.Sticker, Units(x, -6), 2));

  // These markers share the x of the prop place and differ only in height, so printer and paper
  // move straight up and down.
  const auto marker = [&stage](const char* name, float y) -> Object& {
    return stage.AddChild(name, {kPropPlace.x, y});
  };
  // Three fields share one hidden marker, so moving it would change the resting place for all of
  // them.
  event.OffscreenPosition = event.PaperSetupPosition = event.StickerOffscreenPosition = AddHiddenMarker(stage);
  // Printer and paper start from the same height of -2. The paper rises 5.2 to its printed place
  // at 3.2 and settles at 2.8, while the printer sinks to -4.2.
  event.PrinterStartPosition = event.PaperStartPosition = marker("Printing", -2);
  event.PaperPrintedPosition = marker("PaperPrinted", 3.2f);
  event.PaperEndPosition = marker("PaperEnd", 2.8f);
  event.PrinterEndPosition = marker("PrinterEnd", -4.2f);
}

}  // namespace odds
