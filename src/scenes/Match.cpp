// The match screen: the scoreboard above, the field in the middle, the tray and the buttons below.
#include "engine/platform/Resources.h"
#include "items/EnhancementDB.h"
#include "match/ConsumableZone.h"
#include "match/DeadHandWatch.h"
#include "match/MatchKeys.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileZone.h"
#include "scenes/GameScene.h"
#include "scenes/NotecardKit.h"
#include "scenes/Scoreboard.h"
#include "scenes/TileTemplate.h"
#include "words/PartsOfSpeech.h"

namespace odds {
namespace {

// Heights are counted down from the top of the 1080 screen; InWorld and OnCanvas turn them into
// positions.
constexpr float kFieldY = 556;
constexpr float kBadgesY = 678;
constexpr float kTrayY = 832;
constexpr float kButtonsY = 1008;
constexpr int kSlots = 8;
// From the middle of one slot to the middle of the next, so eight slots take 1328 units.
constexpr float kSlotPitch = 166;

// A row of slots around the middle of the screen, which takes the tiles that are dragged over it.
TileZone& AddRow(Object& parent, std::string name, float y, Prefab<Object> slot) {
  // Slot width and gap add up to the pitch. The first slot lies 166 * 7 / 2 = 581 units left of
  // the middle, so the centres run from 379 to 1541 across the screen. The two rows are 276 apart
  // and their colliders 100 high, which leaves 176 units between them.
  auto& zone = parent.AddChild(std::move(name), InWorld(960, y)).Add<TileZone>();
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
  // Half the stage's width plus 4 world units puts the pile past the right edge. Only the height
  // is taken from InWorld.
  auto& pile =
      parent.AddChild(std::move(name), {Camera::kStageSize.x / 2 + 4, InWorld(0, y).y}).Add<TileZone>();
  // With no width and no gap the pitch is 0, so places in a pile coincide.
  pile.slotSize = pile.slotGap = 0;
  return pile;
}

// Each pile shares the height of a row, the bag with the tray and the discard pile with the field,
// so a tile between a pile and its row travels level.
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
  // The buttons share one line and a height of 92, just over kTouchSize. Shuffle ends at 480 and
  // Blank starts at 504; Delete ends at 1330 and Play starts at 1354. Both pairs thus have a gap
  // of 24, with 356 units open between the pairs. Recheck these edges when a width changes.
  const auto add = [&](const char* name, const char* caption, float x, float width,
                       const ButtonStyle& style) -> Button& {
    return AddButton(canvas, name, caption, OnCanvas(x, kButtonsY), {width, 92}, style);
  };
  match.shuffleButton = add("shuffleButton", "Shuffle", 365, 230, kPlainButton);
  match.DrawBlankButton = add("DrawBlankButton", "Blank", 624, 240, kPlainButton);
  match.backspaceButton = add("backspaceButton", "Delete", 1215, 230, kPlainButton);
  match.submitButton = add("PlayButton", "Play", 1512, 316, kGoButton);
  match.submitButton->Interactable = match.backspaceButton->Interactable = false;

  // The caption moves left to make room for the count, whose panel covers 35 to 89 of the 120
  // units right of the middle.
  CaptionOf(*match.DrawBlankButton).SetLocalPosition({-34, 0});
  Object& count =
      AddImage(ContentOf(*match.DrawBlankButton), "Count", "UI/SmallPanel", {62, 0}, {54, 54}, Palettes::kInk)
          .Owner();
  match.BlanksRemainingText = AddLabel(count, "BlanksRemainingText", "", {}, {46, 46}, {.Size = 38});
}

// The returned function runs later, once for each badge wanted, so it captures by value. For the
// text that copies only the pointer: pass a literal or something else that outlives the prefab.
Prefab<Object> Badge(const char* text, float width, uint32_t color) {
  return [=](Object& object) -> Object& {
    object.Name = text;
    object.Size = {width, 44};
    AddImage(object, "Pill", "UI/Pill", {}, object.Size, Color::Hex(color));
    AddLabel(object, "Text", text, {0, -1}, object.Size, {.Size = 28, .Tint = Palettes::kInk});
    return object;
  };
}

// The strip holds one badge of each kind in a single row: the widths add up to 1060 and six gaps
// of 14 make 1144, within its 1200. A wider badge or an eighth kind has to fit in the remaining
// 56.
PartsOfSpeech& AddBadges(Object& canvas) {
  Object& strip = AddBox(canvas, "PartsOfSpeech", OnCanvas(960, kBadgesY), {1200, 44});
  auto& row = strip.Add<LayoutGroup>();
  row.Direction = LayoutGroup::Flow::Row;
  row.Spacing = {14, 0};

  auto& badges = strip.Add<PartsOfSpeech>();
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
  // The notice takes the same place as the badges and is added after them, so it covers the middle
  // of their strip while it shows.
  Object& notice =
      AddImage(canvas, "DeadHandNotice", "UI/Pill", OnCanvas(960, kBadgesY), {760, 56}, Palettes::kMoney)
          .Owner();
  AddLabel(notice, "Text", "No word in this hand. Have a new one!", {}, notice.Size,
           {.Size = 34, .Tint = Palettes::kInk});
  notice.SetActive(false);

  // The watch sits on the match's object, because the notice's own object starts inactive.
  auto& watch = match.Owner().Add<DeadHandWatch>();
  watch.Match = match;
  watch.Notice = notice;
}

void BuildBossSign(Object& canvas, MatchManager& match) {
  // The sign reaches from 1624 to 1912, so it begins exactly where the field row's collider ends
  // (960 + 664) and stays on the screen.
  match.BossSign = AddImage(canvas, "BossSign", "Table/BossSign", OnCanvas(1768, 556), {288, 317}).Owner();
  Label& rule =
      AddLabel(*match.BossSign, "BossChallengeText", "", {0, -32}, {248, 196}, {.Size = 29, .Wraps = true});
  match.BossChallengeText = AddFancyText(rule);
  match.BossChallengeText->letterInterval = 0.025f;
  match.BossSign->SetActive(false);
}

void BuildEnhancementFaces(Object& root) {
  auto& faces = root.AddChild("EnhancementDB").Add<EnhancementDB>();
  faces.WoodenTiles = Resources::Sprites("Sprites/Tiles/Wooden");
  faces.MarbleTiles = Resources::Sprites("Sprites/Tiles/Marble");
  faces.VelvetTiles = Resources::Sprites("Sprites/Tiles/Velvet");
  faces.DiamondTiles = Resources::Sprites("Sprites/Tiles/Diamond");
  faces.GoldTiles = Resources::Sprites("Sprites/Tiles/Gold");
  faces.BlackboardTiles = Resources::Sprites("Sprites/Tiles/Blackboard");
  faces.RustTiles = Resources::Sprites("Sprites/Tiles/Rust");
  faces.LeatherTiles = Resources::Sprites("Sprites/Tiles/Leather");
}

// Both shelves must already be in the scene, as they are copied from it here.
MatchManager& AddMatchManager(GameScene& scene) {
  Object& object = scene.Root.AddChild("MatchManager");
  auto& match = object.Add<MatchManager>();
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

// The manager comes first because the later steps hang objects on it or fill its fields, and it is
// stored in the scene before the scoreboard is built. The canvas must exist before the buttons,
// badges, notice and sign that go on it.
void BuildMatch(GameScene& scene) {
  BuildEnhancementFaces(scene.Root);
  MatchManager& match = AddMatchManager(scene);
  scene.Match = &match;
  BuildScoreboard(scene, match);
  BuildZones(scene, match);

  scene.MatchCanvas = &AddCanvas(scene.Root, "MatchCanvas", Layers::kControls);
  BuildButtons(*scene.MatchCanvas, match);
  match.PartsOfSpeech = AddBadges(*scene.MatchCanvas);
  BuildDeadHandWatch(*scene.MatchCanvas, match);
  BuildBossSign(*scene.MatchCanvas, match);

  BuildScorePopUps(scene.Root);
}

}  // namespace odds
