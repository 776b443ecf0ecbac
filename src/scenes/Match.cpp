// The match screen: the figures and the bar above, the field in the middle, the tray and the buttons below.
#include "engine/platform/Resources.h"
#include "items/EnhancementDB.h"
#include "match/ConsumableZone.h"
#include "match/DeadHandWatch.h"
#include "match/MatchKeys.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/ProgressBar.h"
#include "match/Score.h"
#include "match/ScoreManager.h"
#include "match/TileZone.h"
#include "presentation/Juice/FancyText.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"
#include "words/PartsOfSpeech.h"

namespace odds {
namespace {

constexpr float kFiguresY = 312;
constexpr float kFiguresHeight = 108;
constexpr float kCaptionsY = 394;
constexpr float kFieldY = 556;
constexpr float kBadgesY = 678;
constexpr float kTrayY = 832;
constexpr float kButtonsY = 1008;
constexpr int kSlots = 8;
constexpr float kSlotPitch = 166;

constexpr TextStyle kCaption{.Size = 28, .Tint = Palettes::kCream.WithAlpha(0.8f)};

FancyText& MakeFancy(Label& label, float countUpDuration) {
  FancyText& text = label.Owner().Add<FancyText>();
  text.Text = label;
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
  return MakeFancy(AddLabel(box, name + "Text", "0", {0, 5}, {192, 84}, {.Size = 70, .Tint = kWhite}), 0.2f);
}

constexpr Vec2 kBarPlace = InWorld(1108, kFiguresY);

// Its ends are half circles, whatever its height.
SpriteRenderer& AddPill(Object& parent, const char* name, Vec2 size, int order, Vec2 at = {}) {
  SpriteRenderer& pill = AddSprite(parent, name, "UI/Pill", at / kCanvasUnits, Layers::kControls, order);
  const float scale = size.y / pill.Sprite->Size.y;
  pill.Owner().SetLocalScale(scale);
  pill.Size = size / scale / kCanvasUnits;
  return pill;
}

// The fill is measured as its drawing is, and enlarged from its left end.
void AddBarFill(ProgressBar& bar, Vec2 size) {
  constexpr float kHeight = 64;
  const float scale = size.y / kHeight;
  const float width = size.x / scale;
  Object& leftEnd = bar.Owner().AddChild("LeftEnd", Units(-size.x / 2, 0));
  leftEnd.SetLocalScale(scale);
  bar.Bar = AddPill(leftEnd, "Bar", {width, kHeight}, 3);
  bar.MinWidth = Units(kHeight);
  bar.MaxWidth = Units(width);

  // The gloss stops short of both round ends.
  constexpr float kInset = 26;
  bar.Mask = leftEnd.AddChild("Mask", Units(-kInset, 0));
  SpriteRenderer& gloss = AddPill(leftEnd, "Gloss", {width - 2 * kInset, 6}, 4, {width / 2, 24});
  gloss.Tint = kWhite.WithAlpha(0.45f);
  gloss.Mask = bar.Mask->AddChild("Window", {0.5f, 0}).Add<SpriteMask>();
  gloss.Mask->Size.y = Units(kHeight);
}

// The score and the target lie on the bar. Their outline lets them be read whether it is empty or full.
ProgressBar& AddProgressBar(Object& row) {
  constexpr Vec2 kTrack{656, 88};
  ProgressBar& bar = row.AddChild("ProgressBar", kBarPlace).Add<ProgressBar>();
  AddPill(bar.Owner(), "Rim", kTrack + 12.f, 1).Tint = Palettes::kCream;
  bar.Background = AddPill(bar.Owner(), "Background", kTrack, 2);
  AddBarFill(bar, kTrack - 14.f);

  Object& panel = AddCanvas(row, "ScorePanel", Layers::kControls, 5, kBarPlace);
  const auto addFigure = [&](const char* name, const std::string& caption, Align end,
                             Color tint) -> FancyText& {
    const Vec2 at{end == Align::Start ? -152 : 152, -1};
    AddLabel(panel, caption + " caption", caption, {at.x, kFiguresY - kCaptionsY}, {280, 40},
             {.Size = kCaption.Size, .Tint = kCaption.Tint, .Horizontal = end});
    const TextStyle style{.Size = 52, .Tint = tint, .Horizontal = end, .Outlined = true};
    return MakeFancy(AddLabel(panel, name, "", at, {280, 64}, style), 0.6f);
  };
  bar.ValueText = addFigure("ValueText", "score", Align::Start, kWhite);
  bar.MaxText = addFigure("MaxText", "target", Align::End, Palettes::kMoney);
  return bar;
}

void BuildTopRow(GameScene& scene, MatchManager& match) {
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

// A row of slots around the middle of the screen, which takes the tiles that are dragged over it.
TileZone& AddRow(Object& parent, std::string name, float y, Prefab<Object> slot) {
  TileZone& zone = parent.AddChild(std::move(name), InWorld(960, y)).Add<TileZone>();
  zone.slotPrefab = std::move(slot);
  zone.slotsToSpawn = kSlots;
  zone.slotSize = Units(kTileSize.x);
  zone.slotGap = Units(kSlotPitch - kTileSize.x);
  zone.SlotSpawnOffset = Units(-kSlotPitch * (kSlots - 1) / 2, 0);
  // Low enough that no tile can touch both rows at once.
  zone.BoxCollider = AddCollider(zone.Owner(), Units(kSlotPitch * kSlots, 100));
  zone.BoxCollider->IsTrigger = true;
  return zone;
}

// Both piles lie off stage on one side, so that tiles pass from one to the other unseen.
TileZone& AddPile(Object& parent, std::string name, float y) {
  TileZone& pile =
      parent.AddChild(std::move(name), {Camera::kStageSize.x / 2 + 4, InWorld(0, y).y}).Add<TileZone>();
  pile.slotSize = pile.slotGap = 0;
  return pile;
}

void BuildZones(GameScene& scene, MatchManager& match) {
  match.bag = AddPile(match.Owner(), "Bag", kTrayY);
  match.discardZone = AddPile(match.Owner(), "DiscardPile", kFieldY);

  scene.Field = &scene.Root.AddChild("FieldRow");
  match.field = AddRow(*scene.Field, "Field", kFieldY, BuildSunkenSlot);
  match.field->DefragOnChange = match.field->SelectOnAdd = match.field->DeselectOnRemove = true;

  // The hand keeps its gaps, so that no tile slides away from under the finger.
  scene.MatchBottomRow = &scene.Root.AddChild("MatchBottomRow");
  scene.TraySprite = &AddSprite(*scene.MatchBottomRow, "TraySprite", "Trays/StarterInGame",
                                InWorld(960, kTrayY + 7), Layers::kProps);
  match.tray = AddRow(*scene.MatchBottomRow, "Tray", kTrayY, BuildSlot);
}

void BuildButtons(Object& canvas, MatchManager& match) {
  const auto add = [&](const char* name, const char* caption, float x, float width,
                       const ButtonStyle& style) -> Button& {
    return AddButton(canvas, name, caption, OnCanvas(x, kButtonsY), {width, 92}, style);
  };
  match.shuffleButton = add("shuffleButton", "Shuffle", 365, 230, kPlainButton);
  match.DrawBlankButton = add("DrawBlankButton", "Blank", 624, 240, kPlainButton);
  match.backspaceButton = add("backspaceButton", "Delete", 1215, 230, kPlainButton);
  match.submitButton = add("PlayButton", "Play", 1512, 316, kGoButton);
  match.submitButton->Interactable = match.backspaceButton->Interactable = false;

  CaptionOf(*match.DrawBlankButton).SetLocalPosition({-34, 0});
  Object& count =
      AddImage(ContentOf(*match.DrawBlankButton), "Count", "UI/SmallPanel", {62, 0}, {54, 54}, Palettes::kInk)
          .Owner();
  match.BlanksRemainingText = AddLabel(count, "BlanksRemainingText", "", {}, {46, 46}, {.Size = 38});
}

Prefab<Object> Badge(const char* text, float width, uint32_t color) {
  return [=](Object& object) -> Object& {
    object.Name = text;
    object.Size = {width, 44};
    AddImage(object, "Pill", "UI/Pill", {}, object.Size, Color::Hex(color));
    AddLabel(object, "Text", text, {0, -1}, object.Size, {.Size = 28, .Tint = Palettes::kInk});
    return object;
  };
}

PartsOfSpeech& AddBadges(Object& canvas) {
  Object& strip = AddBox(canvas, "PartsOfSpeech", OnCanvas(960, kBadgesY), {1200, 44});
  LayoutGroup& row = strip.Add<LayoutGroup>();
  row.Direction = LayoutGroup::Flow::Row;
  row.Spacing = {14, 0};

  PartsOfSpeech& badges = strip.Add<PartsOfSpeech>();
  badges.nounPrefab = Badge("noun", 116, 0x5CBDF5);
  badges.verbPrefab = Badge("verb", 112, 0xF59A70);
  badges.adjectivePrefab = Badge("adjective", 168, 0xFFD45C);
  badges.adverbPrefab = Badge("adverb", 140, 0x8FE08A);
  badges.prepositionPrefab = Badge("preposition", 194, 0xC9A8F7);
  badges.slangPrefab = Badge("slang", 120, 0xF88FBC);
  badges.abbreviationPrefab = Badge("abbreviation", 210, 0xD9D2C3);
  return badges;
}

void BuildDeadHandWatch(Object& canvas, MatchManager& match) {
  Object& notice =
      AddImage(canvas, "DeadHandNotice", "UI/Pill", OnCanvas(960, kBadgesY), {760, 56}, Palettes::kMoney)
          .Owner();
  AddLabel(notice, "Text", "No word in this hand. Have a new one!", {}, notice.Size,
           {.Size = 34, .Tint = Palettes::kInk});
  notice.SetActive(false);

  auto& watch = match.Owner().Add<DeadHandWatch>();
  watch.Match = match;
  watch.Notice = notice;
}

void BuildBossSign(Object& canvas, MatchManager& match) {
  match.BossSign = AddImage(canvas, "BossSign", "Table/BossSign", OnCanvas(1768, 556), {288, 317}).Owner();
  Label& rule =
      AddLabel(*match.BossSign, "BossChallengeText", "", {0, -32}, {248, 196}, {.Size = 29, .Wraps = true});
  match.BossChallengeText = MakeFancy(rule, 1);
  match.BossChallengeText->letterInterval = 0.025f;
  match.BossSign->SetActive(false);
}

Score& BuildPopUp(Object& object) {
  object.Name = "ScorePopUp";
  Score& popUp = object.Add<Score>();
  popUp.bg = AddImage(object, "Badge", "UI/Burst", {}, {120, 120}, Color::Hex(0x9B6BF2));
  popUp.scoreText =
      AddLabel(object, "Number", "", {}, {104, 60}, {.Size = 46, .Tint = kWhite, .Outlined = true});
  popUp.Emblem = AddImage(popUp.scoreText->Owner(), "Emblem", "UI/Star", {}, {64, 64}).Owner();
  popUp.scaleTransition = 0.3f;
  popUp.displayHoldDuration = 1.1f;
  return popUp;
}

void BuildPopUps(Object& root) {
  Object& canvas = AddCanvas(root, "ScorePopUps", Layers::kFront);
  ScoreManager& popUps = canvas.Add<ScoreManager>();
  popUps.scorePrefab = BuildPopUp;
  popUps.Parent = canvas;
  popUps.KeepClear = {InWorld(0, kFiguresY + 122), InWorld(1920, kFiguresY - 112)};
  popUps.AudioSource = AddEffectsSource(canvas);
  popUps.scoreSound = Resources::Clip("Sounds/Score");
}

void BuildEnhancementFaces(Object& root) {
  EnhancementDB& faces = root.AddChild("EnhancementDB").Add<EnhancementDB>();
  faces.WoodenTiles = Resources::Sprites("Sprites/Tiles/Wooden");
  faces.MarbleTiles = Resources::Sprites("Sprites/Tiles/Marble");
  faces.VelvetTiles = Resources::Sprites("Sprites/Tiles/Velvet");
  faces.DiamondTiles = Resources::Sprites("Sprites/Tiles/Diamond");
  faces.GoldTiles = Resources::Sprites("Sprites/Tiles/Gold");
  faces.BlackboardTiles = Resources::Sprites("Sprites/Tiles/Blackboard");
  faces.RustTiles = Resources::Sprites("Sprites/Tiles/Rust");
  faces.LeatherTiles = Resources::Sprites("Sprites/Tiles/Leather");
}

MatchManager& AddMatchManager(GameScene& scene) {
  Object& object = scene.Root.AddChild("MatchManager");
  MatchManager& match = object.Add<MatchManager>();
  object.Add<MatchKeys>().Match = match;
  match.itemZone = scene.KnickKnackShelf;
  match.consumableZone = scene.ConsumableShelf;
  match.tilePrefab = BuildTile;
  match.AudioSource = AddEffectsSource(object);
  match.drawTileSound = Resources::Clip("Sounds/TileDraw");
  match.shuffleSound = Resources::Clip("Sounds/Shuffle");
  match.backspaceSound = Resources::Clip("Sounds/Backspace");
  match.ScoreUpdateSounds = Resources::Clips("Sounds/ScoreUpdate");
  return match;
}

}  // namespace

void BuildMatch(GameScene& scene) {
  BuildEnhancementFaces(scene.Root);
  MatchManager& match = AddMatchManager(scene);
  scene.Match = &match;
  BuildTopRow(scene, match);
  BuildZones(scene, match);

  scene.MatchCanvas = &AddCanvas(scene.Root, "MatchCanvas", Layers::kControls);
  BuildButtons(*scene.MatchCanvas, match);
  match.PartsOfSpeech = AddBadges(*scene.MatchCanvas);
  BuildDeadHandWatch(*scene.MatchCanvas, match);
  BuildBossSign(*scene.MatchCanvas, match);

  BuildPopUps(scene.Root);
}

}  // namespace odds
