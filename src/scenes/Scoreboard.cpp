/*
 * Lays out the score row of a match and sets up the pop-ups. BuildScoreboard hangs the row on
 * MatchTopRow and hands its texts and bar to MatchManager. The boxes are canvas images, while the
 * bar is made of world sprites with a small canvas over it, so places come from OnCanvas for the
 * one and InWorld for the other. BuildScorePopUps is separate and needs only a parent object.
 */
#include "scenes/Scoreboard.h"

#include "engine/platform/Resources.h"
#include "match/MatchManager.h"
#include "match/ProgressBar.h"
#include "match/Score.h"
#include "match/ScoreManager.h"
#include "scenes/NotecardKit.h"

namespace odds {
namespace {

constexpr float kFiguresY = 312;
constexpr float kFiguresHeight = 108;
constexpr float kCaptionsY = 394;

constexpr TextStyle kCaption{.Size = 28, .Tint = Palettes::kCream.WithAlpha(0.8f)};

FancyText& AddCounter(Label& label, float countUpDuration) {
  FancyText& text = AddFancyText(label);
  text.countUpDuration = countUpDuration;
  return text;
}

void AddCaption(Object& canvas, const std::string& text, float x) {
  AddLabel(canvas, text + " caption", text, OnCanvas(x, kCaptionsY), {220, 40}, kCaption);
}

FancyText& AddFigure(Object& canvas, const std::string& name, const std::string& caption, float x,
                     Color color) {
  const Vec2 at = OnCanvas(x, kFiguresY);
  const Vec2 size{220, kFiguresHeight};
  AddShadow(canvas, at, size);
  Object& box = AddImage(canvas, name + "Box", "UI/Button", at, size, color).Owner();
  AddCaption(canvas, caption, x);
  return AddCounter(AddLabel(box, name + "Text", "0", {0, 5}, {192, 84}, {.Size = 70, .Tint = kWhite}), 0.2f);
}

// Centred between its neighbours: with its rim the bar spans 774 to 1442, which is 28 from the
// mult box, ending at 746, and 28 from the words panel, beginning at 1470.
constexpr Vec2 kBarPlace = InWorld(1108, kFiguresY);

// Its ends are half circles, whatever its height.
SpriteRenderer& AddPill(Object& parent, const char* name, Vec2 size, int order, Vec2 at = {}) {
  SpriteRenderer& pill = AddSprite(parent, name, "UI/Pill", at / kCanvasUnits, Layers::kControls, order);
  const float height = SizeOf(pill.Sprite).y;
  // Scaling sets the height without bending the ends, and Size then makes up the width. For art 64
  // high, a pill of 656 by 88 gets scale 1.375 and a Size of 477 by 64, before the division into
  // world units. Art without height keeps scale 1 instead of dividing by zero.
  const float scale = height > 0 ? size.y / height : 1;
  pill.Owner().SetLocalScale(scale);
  pill.Size = size / scale / kCanvasUnits;
  return pill;
}

// The fill is measured as its drawing is, and enlarged from its left end.
void AddBarFill(ProgressBar& bar, Vec2 size) {
  constexpr float kHeight = 64;
  // Lengths inside LeftEnd are those of a bar 64 high. For 642 by 74 the scale is 1.156 and the
  // full width 555.
  const float scale = size.y / kHeight;
  const float width = size.x / scale;
  Object& leftEnd = bar.Owner().AddChild("LeftEnd", Units(-size.x / 2, 0));
  leftEnd.SetLocalScale(scale);
  bar.Bar = AddPill(leftEnd, "Bar", {width, kHeight}, 3);
  // As wide as it is high: any less and the two half circles would overlap.
  bar.MinWidth = Units(kHeight);
  bar.MaxWidth = Units(width);

  // The gloss stops short of both round ends.
  constexpr float kInset = 26;
  bar.Mask = leftEnd.AddChild("Mask", Units(-kInset, 0));
  SpriteRenderer& gloss = AddPill(leftEnd, "Gloss", {width - 2 * kInset, 6}, 4, {width / 2, 24});
  gloss.Tint = kWhite.WithAlpha(0.45f);
  // If the window is 1 wide, its left edge lies on Mask, and stretching Mask opens it to the right
  // alone. Stretched to a fill of 300 it ends at 274, 26 short; at the full 555 it ends at 529,
  // where the gloss does.
  gloss.Mask = bar.Mask->AddChild("Window", {0.5f, 0}).Add<SpriteMask>();
  gloss.Mask->Size.y = Units(kHeight);
}

// The score and the target lie on the bar. Their outline lets them be read whether it is empty or full.
ProgressBar& AddProgressBar(Object& row) {
  constexpr Vec2 kTrack{656, 88};
  auto& bar = row.AddChild("ProgressBar", kBarPlace).Add<ProgressBar>();
  AddPill(bar.Owner(), "Rim", kTrack + 12.f, 1).Tint = Palettes::kCream;
  bar.Background = AddPill(bar.Owner(), "Background", kTrack, 2);
  AddBarFill(bar, kTrack - 14.f);

  // Order 5 keeps the figures above the bar's own sprites, which use 1 to 4 in the same layer.
  Object& panel = AddCanvas(row, "ScorePanel", Layers::kControls, 5, kBarPlace);
  // The return type is spelled out because the lambda would otherwise return a copy. `end` picks
  // both side and alignment, so each text starts from its outer edge, 292 from the centre and 36
  // inside the track.
  const auto addFigure = [&](const char* name, const std::string& caption, Align end,
                             Color tint) -> FancyText& {
    const Vec2 at{end == Align::Start ? -152 : 152, -1};
    AddLabel(panel, caption + " caption", caption, {at.x, kFiguresY - kCaptionsY}, {280, 40},
             {.Size = kCaption.Size, .Tint = kCaption.Tint, .Horizontal = end});
    const TextStyle style{.Size = 52, .Tint = tint, .Horizontal = end, .Outlined = true};
    return AddCounter(AddLabel(panel, name, "", at, {280, 64}, style), 0.6f);
  };
  bar.ValueText = addFigure("ValueText", "score", Align::Start, kWhite);
  bar.MaxText = addFigure("MaxText", "target", Align::End, Palettes::kMoney);
  return bar;
}

Score& BuildPopUp(Object& object) {
  object.Name = "ScorePopUp";
  auto& popUp = object.Add<Score>();
  popUp.bg = AddImage(object, "Badge", "UI/Burst", {}, {120, 120}, Color::Hex(0x9B6BF2));
  popUp.scoreText =
      AddLabel(object, "Number", "", {}, {104, 60}, {.Size = 46, .Tint = kWhite, .Outlined = true});
  popUp.Emblem = AddImage(popUp.scoreText->Owner(), "Emblem", "UI/Star", {}, {64, 64}).Owner();
  popUp.scaleTransition = 0.3f;
  popUp.displayHoldDuration = 1.1f;
  return popUp;
}

}  // namespace

void BuildScoreboard(GameScene& scene, MatchManager& match) {
  scene.MatchTopRow = &scene.Root.AddChild("MatchTopRow");
  Object& canvas = AddCanvas(*scene.MatchTopRow, "Figures", Layers::kControls);
  match.PointsText = AddFigure(canvas, "Points", "points", 360, Palettes::kPoints);
  AddLabel(canvas, "Times", "×", OnCanvas(498, kFiguresY - 4), {50, 70}, {.Size = 60});
  match.MultText = AddFigure(canvas, "Mult", "mult", 636, Palettes::kMult);
  match.ProgressBar = AddProgressBar(*scene.MatchTopRow);

  Object& words = AddPanel(canvas, "WordsLeft", OnCanvas(1550, kFiguresY), {160, kFiguresHeight}).Owner();
  match.wordsRemainingText = AddLabel(words, "wordsRemainingText", "", {}, {130, 84}, {.Size = 70});
  AddCaption(canvas, "words left", 1550);
}

void BuildScorePopUps(Object& root) {
  Object& canvas = AddCanvas(root, "ScorePopUps", Layers::kFront);
  auto& popUps = canvas.Add<ScoreManager>();
  popUps.scorePrefab = BuildPopUp;
  popUps.Parent = canvas;
  // Canvas y counts down, so 434 is the lower edge and 200 the upper one. The band takes in the
  // captions, which end at 414.
  popUps.KeepClear = {InWorld(0, kFiguresY + 122), InWorld(1920, kFiguresY - 112)};
  popUps.AudioSource = AddEffectsSource(canvas);
  popUps.scoreSound = Resources::Clip("Sounds/Score");
}

}  // namespace odds
