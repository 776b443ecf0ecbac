/*
 * Fills the panel from the contents it is given, then searches for a place for it beside a
 * collider. ShowTooltip stores the collider, neighbours and side first, since Place reads them,
 * and places the panel last, because its size depends on the text and on which sections are on.
 * LateUpdate repeats only the placing, so the panel follows a thing that moves.
 */
#include "presentation/Tooltip.h"

#include <limits>
#include <regex>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/draw/Footprint.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "items/Edition.h"
#include "items/EnhancementDB.h"

namespace odds {

namespace {

// Applied from top to bottom, each rule to the result of the one before, so no replacement may
// contain text that a later pattern matches. "+30 Points" becomes a bold, coloured "+30" followed
// by a plain "points". The names match inside longer words too: in "Golden" the first four letters
// are coloured.
constexpr Tooltip::TextHighlightRule kHighlightRules[] = {
    {R"((\+\d+)\s+[pP]oints)", "<b><color=#14A8F6>$1</color></b> points"},
    {R"((\+\d+)\s+[mM]ult)", "<b><color=#F68014>$1</color></b> mult"},
    {R"((x\d+)\s+[mM]ult)", "<b><color=#AF0B64>$1</color></b> mult"},
    {"Marble", "<b><color=#A52417>Marble</color></b>"},
    {"Wood", "<b><color=#805233>Wood</color></b>"},
    {"Velvet", "<b><color=#805233>Velvet</color></b>"},
    {"Diamond", "<b><color=#805233>Diamond</color></b>"},
    {"Gold", "<b><color=#805233>Gold</color></b>"},
    {"Blackboard", "<b><color=#805233>Blackboard</color></b>"},
    {"Leather", "<b><color=#805233>Leather</color></b>"},
    {"Rusty", "<b><color=#805233>Rusty</color></b>"},
};

constexpr Color kGrey = Color::Hex(0x767676);

struct Badge {
  const char* Text;
  Color Tint;
};

Badge BadgeOf(RarityLevel rarity) {
  switch (rarity) {
    case RarityLevel::Common: return {"Basic", kGrey};
    case RarityLevel::Rare: return {"Special", Color::Hex(0x006BC6)};
    case RarityLevel::Legendary: return {"Exceptional", Color::Hex(0xFF0050)};
    case RarityLevel::Cursed: return {"Cursed", Color::Hex(0x800080)};
    case RarityLevel::Boss: return {"Boss", Color::Hex(0xAF0B64)};
    default: return {"", kWhite};
  }
}

Color BackgroundOf(EditionType edition) {
  switch (edition) {
    case EditionType::Radioactive: return Color::Hex(0x14A8F6);
    case EditionType::Antique: return Color::Hex(0xF68014);
    case EditionType::Digital: return Color::Hex(0xF614A9);
    case EditionType::Shiny: return Color::Hex(0x96414B);
    default: return kWhite;
  }
}

// Keeps the axis that was asked for, and picks the side of it that faces the middle of the screen.
Tooltip::Placement TowardsMiddle(Tooltip::Placement asked, Vec2 world) {
  using enum Tooltip::Placement;
  // Screen y grows upwards here. With a screen 1000 pixels wide, a thing at x 800 lies 300 right
  // of the middle, so Left is chosen; a thing exactly in the middle gets Right or Top.
  const Vec2 fromMiddle = Camera::WorldToScreen(world) - Camera::ScreenSize() / 2.f;
  if (asked == Left || asked == Right) return fromMiddle.x > 0 ? Left : Right;
  return fromMiddle.y > 0 ? Bottom : Top;
}

Vec2 DirectionOf(Tooltip::Placement side) {
  switch (side) {
    case Tooltip::Placement::Top: return {0, 1};
    case Tooltip::Placement::Bottom: return {0, -1};
    case Tooltip::Placement::Left: return {-1, 0};
    case Tooltip::Placement::Right: return {1, 0};
  }
  return {};
}

}  // namespace

const std::span<const Tooltip::TextHighlightRule> Tooltip::HighlightRules = kHighlightRules;

std::string Tooltip::Highlighted(std::string text) {
  // Compiling a regex is slow, so it is done once, at the first call. The patterns keep the order
  // of HighlightRules, which lets one index serve both lists below.
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> compiled;
    for (const TextHighlightRule& rule : HighlightRules) compiled.emplace_back(rule.pattern);
    return compiled;
  }();
  for (size_t i = 0; i < patterns.size(); ++i) {
    text = std::regex_replace(text, patterns[i], HighlightRules[i].replacement);
  }
  return text;
}

void Tooltip::Awake() {
  if (!parentCanvas) parentCanvas = Owner().GetAbove<Canvas>();
  if (!rectTransform) rectTransform = Owner();
}

void Tooltip::ShowTooltip(const Contents& contents, BoxCollider& collider, Placement placement,
                          std::vector<Ref<BoxCollider>> neighbours) {
  itemCollider = collider;
  _neighbours = std::move(neighbours);
  currentPlacement = TowardsMiddle(placement, collider.Position());
  SetActive(true);

  tooltipTitleText->Text = contents.Title;
  tooltipBodyText->Text = Highlighted(contents.Body);
  ShowBadges(contents);
  ShowEdition(contents.Edition);
  ShowEnhancement(contents);
  // Rebuilt now, because Place measures the panel and would otherwise work with the size that the
  // previous text gave it.
  if (auto* layout = rectTransform->Get<LayoutGroup>()) layout->Rebuild();
  Place();
}

void Tooltip::HideTooltip() {
  SetActive(false);
  // TooltipManager::IsShowing reads this reference, so leaving it set would report a hidden
  // tooltip as showing.
  itemCollider = nullptr;
  _neighbours.clear();
}

void Tooltip::ShowBadges(const Contents& contents) {
  // Without a rarity the type badge and the border still need a colour, and they get grey. With
  // one, all three share its tint.
  const Badge rarity = contents.Rarity ? BadgeOf(*contents.Rarity) : Badge{"", kGrey};
  TypeObject->SetActive(!contents.Type.empty());
  TypeText->Text = contents.Type;
  RarityObject->SetActive(contents.Rarity.has_value());
  RarityText->Text = rarity.Text;
  RarityBackground->Tint = TypeBackground->Tint = BorderImage->Tint = rarity.Tint;
}

void Tooltip::ShowEdition(const Edition* edition) {
  // An edition of type None counts as no edition, and the labels of the hidden section keep their
  // old text.
  const bool hasEdition = edition && edition->Type() != EditionType::None;
  EditionObject->SetActive(hasEdition);
  if (!hasEdition) return;
  EditionText->Text = edition->Name();
  EditionDescriptionText->Text = edition->Description();
  EditionBackground->Tint = BackgroundOf(edition->Type());
}

void Tooltip::ShowEnhancement(const Contents& contents) {
  const auto mentioned = EnhancementDB::GetDefaultEnhancementForTooltip(contents.Body);
  // An enhancement that is passed in wins over one found through the body text. With neither, the
  // section is switched off.
  const Enhancement* enhancement = contents.Enhancement ? contents.Enhancement : mentioned.get();
  EnhancementObject->SetActive(enhancement != nullptr);
  if (!enhancement) return;
  EnhancementText->Text = enhancement->Name();
  EnhancementDescriptionText->Text = enhancement->Description();
  if (EnhancementDescriptionText2) EnhancementDescriptionText2->Text = enhancement->Description();
}

// Once the thing has gone there is nothing left to explain.
void Tooltip::LateUpdate() {
  if (!itemCollider || !itemCollider->Owner().IsActiveInScene()) return HideTooltip();
  Place();
}

// Tries the sides in order of preference and keeps the one where the panel covers least. It runs
// at every LateUpdate, so the side can change while the thing or its neighbours move.
void Tooltip::Place() {
  using enum Placement;
  const auto opposite = [](Placement side) {
    switch (side) {
      case Top: return Bottom;
      case Bottom: return Top;
      case Left: return Right;
      case Right: return Left;
    }
    return side;
  };
  const bool isSideways = currentPlacement == Left || currentPlacement == Right;
  // Top or Left only names the other axis here; TowardsMiddle then picks the side of it that faces
  // the middle.
  const Placement across = TowardsMiddle(isSideways ? Top : Left, itemCollider->Position());
  const Placement sides[] = {currentPlacement, opposite(currentPlacement), across, opposite(across)};

  const Vec2 half = rectTransform->WorldRect().Size() / 2.f;
  Vec2 best = PlaceAt(currentPlacement);
  // Starts at the largest float so that the first side tried is accepted, however much it covers.
  float least = std::numeric_limits<float>::max();
  // With no neighbours only the preferred side is tried, even if the screen edge pushes the panel
  // over the thing.
  for (const Placement side : _neighbours.empty() ? std::span(sides, 1) : std::span(sides)) {
    const Vec2 at = PlaceAt(side);
    const Rect card = Rect::Around(at, 2.f * half);
    // Pushed back inside the screen, it may come over the thing itself.
    float covered = OverlapArea(card, itemCollider->Bounds());
    for (const BoxCollider* neighbour : _neighbours) {
      // A neighbour may have gone or been switched off since the tooltip was shown; it then takes
      // up no room.
      if (neighbour && neighbour->IsRunning()) covered += OverlapArea(card, neighbour->Bounds());
    }
    // Strictly less, so a tie goes to the side tried earlier: covered areas of 40, 12, 12 and 30
    // give the second side.
    if (covered < least) std::tie(best, least) = std::pair(at, covered);
    if (covered <= 0) break;
  }
  rectTransform->SetPosition(best);
}

// Its middle in the world, beside the thing on that side and inside the screen.
Vec2 Tooltip::PlaceAt(Placement side) const {
  const Rect thing = Camera::ToScreen() * itemCollider->Bounds();
  const Vec2 half = (Camera::ToScreen() * rectTransform->WorldRect()).Size() / 2.f;
  // Half of each size puts the two edge to edge. A thing 100 wide centred at x 500 and a panel 400
  // wide on its right give 500 + 50 + 200 = 750. The direction is zero on the other axis, so the
  // middles line up there.
  const Vec2 beside = thing.Centre() + DirectionOf(side) * (thing.Size() / 2.f + half);

  // The right and top edges win when the panel is larger than the screen.
  const Vec2 margin = half + screenEdgePadding;
  // A panel 400 wide with a padding of 10 has a margin of 210, so on a screen 1000 wide its middle
  // stays between 210 and 790.
  const Vec2 inside = glm::min(glm::max(beside, margin), Camera::ScreenSize() - margin);
  return Camera::ScreenToWorld(inside);
}

}  // namespace odds
