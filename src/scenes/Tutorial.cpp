// The tutorial's blackout, instruction box and pointers.
#include "presentation/HighlightCircle.h"
#include "presentation/HighlightDrag.h"
#include "run/tutorial/TutorialBlackout.h"
#include "run/tutorial/TutorialManager.h"
#include "scenes/GameScene.h"
#include "scenes/NotecardKit.h"
#include "scenes/TutorialTracks.h"

namespace odds {
namespace {

constexpr Vec2 kFingertip{0, 62};  // from the middle of the hand

// The sheet starts hidden and with an alpha of 0. The alpha for the tutorial, 0.66, is given to
// the manager in BuildTutorial.
TutorialBlackout& AddBlackout(Object& parent, Button& menuButton) {
  Object& canvas = AddCanvas(parent, "Blackout", Layers::kBlackout);
  auto& blackout = AddBox(canvas, "Sheet", {}, Camera::kStageSize * kCanvasUnits).Add<TutorialBlackout>();
  blackout.Sprite = Art("UI/Square");
  blackout.Tint = Color::Hex(0x04161A).WithAlpha(0);
  blackout.FillsView = blackout.BlocksPointer = true;
  blackout.Opening = menuButton.Owner();
  blackout.SetActive(false);
  return blackout;
}

// The badge's middle is 30 in from the left edge of the box and 14 above its top, so it overhangs
// the corner. Both badges take this same place, and showing them together would draw one over the
// other.
Image& AddBadge(Object& box, std::string name, std::string_view sprite) {
  Image& badge = AddImage(box, std::move(name), sprite, {30 - box.Size.x / 2, box.Size.y / 2 + 14}, {104, 104});
  badge.Owner().SetLocalRotation(12);
  badge.SetActive(false);
  return badge;
}

void AddInstructions(TutorialManager& tutorial) {
  Object& canvas = AddCanvas(tutorial.Owner(), "TutorialCanvas", Layers::kTutorial, 1);
  Object& box = AddBox(canvas, "InstructionBox", {}, kInstructionBoxSize);
  AddShadow(box, {}, box.Size);
  AddImage(box, "Paper", "Table/Letter", {}, box.Size).BlocksPointer = true;
  // This leaves a margin of 42 at either side, and the shift of 4 upwards makes it 34 above and 42
  // below.
  Label& text = AddLabel(box, "InstructionText", "", {0, 4}, box.Size - Vec2(84, 76),
                         {.Size = 40,
                          .Tint = Palettes::kInk,
                          .Horizontal = Align::Start,
                          .Wraps = true,
                          .Family = Typeface::Hand});
  text.LineHeight = 1.12f;

  tutorial.CanvasObject = canvas;
  tutorial.InstructionContainer = box;
  tutorial.InstructionText = AddFancyText(text);
  tutorial.Icon = AddBadge(box, "Icon", "UI/Bulb");
  tutorial.BagIcon = AddBadge(box, "BagIcon", "UI/Bag");
  // It belongs to the canvas and not to the box, and gets no place here, because every step
  // carries a Next object that marks where the button goes.
  tutorial.NextButton = AddButton(canvas, "NextButton", "Next", {}, {200, 92}, kGoButton);
  tutorial.NextButtonText = CaptionOf(*tutorial.NextButton);
  canvas.SetActive(false);
}

// A hand whose fingertip is at `tip`, reaching in from the lower right.
Object& AddHand(Object& parent, Vec2 tip) {
  Object& wrist = parent.AddChild("Hand", tip);
  wrist.SetLocalRotation(40);
  wrist.SetLocalScale(0.8f);
  // Moving the picture back by the fingertip's offset puts the tip on the wrist's origin, so the
  // turn and the scale pivot on the tip and leave it at `tip`.
  AddImage(wrist, "Picture", "UI/Hand", -kFingertip);
  return wrist;
}

// A ring drawn round the edge of what it marks, and kept out of the gaps between buttons.
void AddCircle(Object& canvas) {
  auto& circle = canvas.AddChild("HighlightCircle").Add<HighlightCircle>();
  circle.Image = AddImage(circle.Owner(), "Ring", "UI/Ring", {}, {260, 260}, Palettes::kMoney);
  circle.Image->Border = 70;  // the corners keep their round, and the sides stretch
  circle.Padding = 20;
  circle.Hand = AddHand(circle.Owner(), {58, -4});
  circle.StartAlpha = 0.7f;
  circle.EndAlpha = 1;
  circle.Duration = circle.BounceDuration = 0.55f;
  circle.Scale = 1.04f;
  circle.Offset = {};
}

void AddDragHint(Object& canvas) {
  auto& hint = canvas.AddChild("HighlightDrag").Add<HighlightDrag>();
  Object& object = hint.Owner();
  hint.parentCanvas = canvas.Get<Canvas>();
  hint.parentRect = canvas;
  hint.dragZoneRect =
      AddImage(object, "Path", "UI/Pill", {}, {100, 20}, Palettes::kMoney.WithAlpha(0.55f)).Owner();
  hint.debugCircle2 = AddImage(object, "Goal", "UI/Ring", {}, {190, 190}, Palettes::kMoney).Owner();
  hint.circleRect = AddImage(object, "Finger", "UI/Circle", {}, {56, 56}, Palettes::kMoney).Owner();
  // The hand hangs on the finger, so it goes wherever the finger is moved, with its tip at the
  // finger's middle.
  AddHand(*hint.circleRect, {});
}

}  // namespace

// The menu button has to be built before this runs, because the blackout takes a reference to it.
// The manager is handed its blackout, its instruction box and its tracks, while the circle and the
// drag hint are not handed to it and just live on a canvas below its object.
void BuildTutorial(GameScene& scene) {
  Object& object = scene.Root.AddChild("Tutorial");
  auto& tutorial = object.Add<TutorialManager>();
  tutorial.ElevatedSortingLayer = Layers::kLifted;
  tutorial.BlackoutSprite = AddBlackout(object, *scene.MenuButton);
  tutorial.BlackoutAlpha = 0.66f;
  AddInstructions(tutorial);

  Object& pointers = AddCanvas(object, "Pointers", Layers::kTutorial);
  AddCircle(pointers);
  AddDragHint(pointers);
  tutorial.Tracks = AddTutorialTracks(object.AddChild("Tracks"), scene.Phone);
}

}  // namespace odds
