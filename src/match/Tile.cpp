/*
 * Keeps what a tile shows in step with its TileData, and answers clicks, taps, long presses and
 * hovers. HandleAwake finds the labels and renderers inside the visual and the other methods write
 * straight to them, so a tile must be awake before it is given a letter. Set runs through
 * SetLetter to ShowLetter, while a blank's preview touches the labels alone. Bonuses take another
 * path and raise Data.Points itself through UpdatePoints.
 */
#include "match/Tile.h"

#include <cctype>

#include "engine/Numbers.h"
#include "engine/platform/Log.h"
#include "engine/platform/Templates.h"
#include "items/EnhancementDB.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "presentation/HapticManager.h"
#include "presentation/TileVisual.h"
#include "presentation/TooltipManager.h"
#include "presentation/TouchHandler.h"
#include "presentation/VisualHandlers.h"
#include "words/ExtensionMethods.h"
#include "words/Letters.h"

namespace odds {
namespace {

constexpr float kBlankPreviewAlpha = 0.6f;

std::string Capital(char letter) { return {static_cast<char>(std::toupper(letter))}; }

}  // namespace

Prefab<DraggableVisual> Tile::GetVisualPrefab() const {
  return Resources::Template<DraggableVisual>(TileVisual::kTemplate);
}

Object* Tile::GetVisualParent() const { return &VisualTilesHandler::Instance().Owner(); }

void Tile::HandleAwake() {
  const Object& picture = visual->Owner();
  letterText = picture.Find(TileVisual::kLetterPath)->Get<Label>();
  pointsText = picture.Find(TileVisual::kPointsPath)->Get<Label>();
  SpriteRenderer = picture.Find(TileVisual::kSpritePath)->Get<odds::SpriteRenderer>();
  ShadowSpriteRenderer = picture.Find(TileVisual::kShadowPath)->Get<odds::SpriteRenderer>();
  DisabledEffect = picture.Find(TileVisual::kDisabledPath);
  // The sprite is remembered before Set can replace it with an enhanced face; Set puts it back
  // whenever the record has no enhancement.
  _plainFace = SpriteRenderer->Sprite;

  TouchHandler& touch = *Owner().Get<TouchHandler>();
  touch.OnTap = [this] { HandleTap(); };
  touch.OnLongPress = [this] { HandleLongPress(); };
  SelectEvent.Add(this, &Tile::HandleClick);
  CanBeSold = false;
}

// Taking the record by value lets Enhance pass the tile's own Data, which is then moved back into
// place.
void Tile::Set(TileData data) {
  Data = std::move(data);
  Data.isDebuffed = false;
  SpriteRenderer->Tint = kWhite;
  // One random pick is shared by the tile and its shadow, so the two match. Another Set on an
  // enhanced tile picks again and may change the face.
  SpriteRenderer->Sprite = ShadowSpriteRenderer->Sprite =
      Data.IsEnhanced() ? PickRandom(EnhancementDB::Instance().FacesOf(Data.Enhancement->Type())) : _plainFace;
  SetLetter(Data.Letter);
}

void Tile::SetLetter(char c) {
  Data.Letter = c;
  ShowLetter(c);
  pointsText->Text = std::to_string(Data.Points);
  pointsText->Tint = GetLetterColor();
  UpdateName();
}

// Data.Points survives this: only the letter is lost, although both labels go empty.
void Tile::ClearLetter() {
  Data.Letter = Letters::kBlank;
  HideLetter();
  UpdateName();
}

void Tile::HideLetter() {
  letterText->Text.clear();
  pointsText->Text.clear();
}

void Tile::PreviewLetter(char c) {
  ShowLetter(c);
  // ShowLetter has just set the whole tint anew, so the fading must come after it. An enhanced
  // blank is not faded.
  if (IsBaseBlank()) letterText->Tint.A = kBlankPreviewAlpha;
  if (Data.Letter == Letters::kBlank && Data.Points == 0) pointsText->Text = "0";
}

// Undoes PreviewLetter on a blank; a tile with a letter of its own is left alone. A blank worth 3
// keeps its figure, one worth 0 shows nothing.
void Tile::ResetBlankIfNeeded() {
  if (Data.Letter != Letters::kBlank) return;
  letterText->Text.clear();
  if (Data.Points == 0) pointsText->Text.clear();
}

void Tile::ShowLetter(char c) {
  letterText->Text = Capital(c);
  letterText->Tint = GetLetterColor();
}

void Tile::UpdateName() {
  Owner().Name = "Tile " + (Data.Letter == Letters::kBlank ? "Blank" : Capital(Data.Letter));
}

Color Tile::GetLetterColor() const {
  switch (Data.Enhancement->Type()) {
    case EnhancementType::Wooden: return Color::Bytes(8, 1, 1);
    case EnhancementType::Marble: return Color::Bytes(12, 8, 0);
    case EnhancementType::Diamond: return Color::Bytes(1, 1, 5);
    case EnhancementType::Rust:
    case EnhancementType::Gold: return Color::Bytes(13, 0, 0);
    case EnhancementType::Leather: return Color::Bytes(255, 217, 148);
    case EnhancementType::Velvet:
    case EnhancementType::Blackboard: return kWhite;
    default: return kBlack;
  }
}

// While the flag is set, WordScorer shows a 0 for this tile and skips its points, its mult and its
// enhancement's play hooks.
void Tile::ApplyDebuff() {
  Data.isDebuffed = true;
  DisabledEffect->SetActive(true);
}

void Tile::ClearDebuff() {
  Data.isDebuffed = false;
  DisabledEffect->SetActive(false);
}

void Tile::Enhance(EnhancementType type) {
  EnhancementDB::InitEnhancement(Data, type);
  Set(Data);
  // Set has lifted any debuff, and the tile must not say otherwise.
  ClearDebuff();
  visual->Shake();
}

void Tile::UpdatePoints() {
  for (const auto& [name, bonus] : pointBonuses) Data.Points = SaturatingAdd(Data.Points, bonus);
  pointsText->Text = std::to_string(Data.Points);
}

// The map is emptied first because UpdatePoints adds every entry it finds. A tile worth 3 that
// gets a bonus of 2 is worth 5, and 7 after a second such call.
void Tile::ApplyEnhancement(const std::string& name, int value) {
  pointBonuses.clear();
  pointBonuses[name] = value;
  UpdatePoints();
}

Tween Tile::Buy(bool charge) {
  GameManager& game = GameManager::Instance();
  // A refusal changes neither the money nor the offer: the tile returns to its local origin and
  // can be tried again. Without charge the price plays no part.
  if (charge && !game.CanAfford(Price)) {
    SetLocalPosition({});
    game.ShakeMoney();
    return NoopTween();
  }

  MatchManager::Instance().AddNewTile(*this);
  if (charge) game.ModMoney(-Price);
  // CanBeBought decides between the two events, so this must come before the flags are cleared
  // below.
  if (IsOffer()) (CanBeBought ? OnBuyEvent : OnTakeEvent).Raise();
  Enabled = true;
  CanBeBought = CanBeTaken = false;
  return NoopTween();
}

// Offers lie in no zone, and are none of the match's business.
bool Tile::CanDrag() const {
  return Draggable::CanDrag() && (!CurrentZone || MatchManager::Instance().CanMoveTiles());
}

void Tile::PlaySelectSound() { AudioSource->PlayOneShot(SelectTileSound); }

void Tile::HandleSelect() {
  PlaySelectSound();
  HapticManager::Pulse(HapticType::Selection);
}

void Tile::HandleDeselect() {
  if (!MatchManager::Instance().DoingTileOperations) HapticManager::Pulse(HapticType::LightImpact);
}

void Tile::HandleMouseEnter() {
  if (GameManager::Instance().IsMobile) return;
  AudioSource->PlayOneShot(HoverClip);
  ShowMyTooltip();
}

void Tile::HandleMouseExit() {
  if (ShowTooltip || Data.IsEnhanced()) TooltipManager::Instance().HideTooltip();
}

// On a phone a tap only asks about an offer, which is bought by dragging it.
void Tile::HandleClick() {
  if (!GameManager::Instance().IsMobile) Claim();
}

// With a tooltip open, a tap only closes it, so it takes a second tap to ask about this tile.
void Tile::HandleTap() {
  TooltipManager& tooltips = TooltipManager::Instance();
  if (tooltips.IsShowing()) {
    tooltips.HideTooltip();
  } else if (IsOffer()) {
    ShowMyTooltip();
  }
}

void Tile::HandleLongPress() {
  WasLongPressed = true;
  ShowMyTooltip();
}

void Tile::ShowMyTooltip() {
  if (!Data.IsEnhanced()) return;
  const Tooltip::Contents contents{.Title = Data.Enhancement->Name() + " " + Capital(Data.Letter),
                                   .Body = Data.Enhancement->Description(),
                                   .Type = "Tile"};
  TooltipManager::Instance().ShowTooltip(contents, BoxCollider, Tooltip::Placement::Top);
}

void TileEnhancement::Apply(Tile& tile) const {
  tile.pointBonuses[Name] += Value;
  Log::Info("{}: {}", Name, Value);
  tile.UpdatePoints();
}

}  // namespace odds
