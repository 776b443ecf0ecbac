// The match screen: the figures and the bar above, the field in the middle, the tray and the buttons below.
#include "engine/platform/Resources.h"
#include "items/EnhancementDB.h"
#include "match/ConsumableZone.h"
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

// The score and the target stand over the bar, where they read as well when it is empty as when it is full.
ProgressBar& AddProgressBar(Object& row, Object& canvas) {
  constexpr float kCentreX = 1108;
  constexpr float kPanelWidth = 672;
  constexpr float kBarY = kFiguresY + 25;
  constexpr Vec2 kTrack{640, 36};
  constexpr Vec2 kFill = kTrack - 10.f;

  ProgressBar& bar = row.AddChild("ProgressBar", InWorld(kCentreX, kBarY)).Add<ProgressBar>();
  Object& panel =
      AddPanel(canvas, "ScorePanel", OnCanvas(kCentreX, kFiguresY), {kPanelWidth, kFiguresHeight}).Owner();
  Label& value = AddLabel(panel, "ValueText", "", {-160, 24}, {300, 52},
                          {.Size = 46, .Tint = kWhite, .Horizontal = Align::Start});
  Label& max = AddLabel(panel, "MaxText", "", {160, 24}, {300, 52},
                        {.Size = 46, .Tint = Palettes::kMoney, .Horizontal = Align::End});
  bar.ValueText = MakeFancy(value, 0.6f);
  bar.MaxText = MakeFancy(max, 0.6f);
  AddLabel(canvas, "score caption", "score", OnCanvas(kCentreX - 210, kCaptionsY), {200, 40},
           {.Size = kCaption.Size, .Tint = kCaption.Tint, .Horizontal = Align::Start});
  AddLabel(canvas, "target caption", "target", OnCanvas(kCentreX + 210, kCaptionsY), {200, 40},
           {.Size = kCaption.Size, .Tint = kCaption.Tint, .Horizontal = Align::End});

  const auto addPill = [](Object& parent, const char* name, Vec2 at, Vec2 size, int order) -> SpriteRenderer& {
    SpriteRenderer& pill = AddSprite(parent, name, "UI/Pill", at, Layers::kControls, order);
    pill.Size = size / kCanvasUnits;
    return pill;
  };
  addPill(bar.Owner(), "Rim", {}, kTrack + 6.f, 1).Tint = Palettes::kCream;
  bar.Background = addPill(bar.Owner(), "Background", {}, kTrack, 2);
  Object& leftEnd = bar.Owner().AddChild("LeftEnd", Units(-kFill.x / 2, 0));
  bar.Bar = addPill(leftEnd, "Bar", {}, kFill, 3);
  bar.MinWidth = Units(kFill.y);
  bar.MaxWidth = Units(kFill.x);

  bar.Mask = leftEnd.AddChild("Mask");
  SpriteRenderer& gloss = addPill(leftEnd, "Gloss", Units(kFill.x / 2, 6), {kFill.x - 20, 6}, 4);
  gloss.Tint = kWhite.WithAlpha(0.4f);
  gloss.Mask = bar.Mask->AddChild("Window", {0.5f, 0}).Add<SpriteMask>();
  return bar;
}

void BuildTopRow(GameScene& scene, MatchManager& match) {
  scene.MatchTopRow = &scene.Root.AddChild("MatchTopRow");
  Object& canvas = AddCanvas(*scene.MatchTopRow, "Figures", Layers::kControls);
  match.PointsText = AddFigure(canvas, "Points", "points", 360, Palettes::kPoints);
  AddLabel(canvas, "Times", "×", OnCanvas(498, kFiguresY - 4), {50, 70}, {.Size = 60});
  match.MultText = AddFigure(canvas, "Mult", "mult", 636, Palettes::kMult);
  match.ProgressBar = AddProgressBar(*scene.MatchTopRow, canvas);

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

void BuildBossSign(Object& canvas, MatchManager& match) {
  match.BossSign = AddImage(canvas, "BossSign", "Table/BossSign", OnCanvas(1770, 556), {280, 308}).Owner();
  Label& rule =
      AddLabel(*match.BossSign, "BossChallengeText", "", {0, -32}, {236, 190}, {.Size = 30, .Wraps = true});
  match.BossChallengeText = MakeFancy(rule, 1);
  match.BossChallengeText->letterInterval = 0.025f;
  match.BossSign->SetActive(false);
}

Score& BuildPopUp(Object& object) {
  object.Name = "ScorePopUp";
  Score& popUp = object.Add<Score>();
  popUp.bg = AddImage(object, "Badge", "UI/Burst", {}, {112, 112});
  AddImage(popUp.bg->Owner(), "Outline", "UI/Burst", {}, {126, 126}, Palettes::kInk).Order = -1;
  popUp.scoreText = AddLabel(object, "Number", "", {}, {84, 60}, {.Size = 44, .Tint = kWhite});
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
  BuildBossSign(*scene.MatchCanvas, match);

  BuildPopUps(scene.Root);
}

}  // namespace odds
