/*
 * Builds the tray carousel, the difficulty card and the buttons of the selection screen, and
 * returns references to them for the caller to use. The builders make parts and hand them to
 * components: TraySelector gets functions that dress a card and a dot, DifficultyNotecard gets
 * finished rows. The notecard also needs the selector and the start button, so they are linked
 * last, once all of them exist.
 */
#include "scenes/SelectionScreen.h"

#include "menus/DifficultyRow.h"
#include "menus/SelectorCircle.h"
#include "menus/TrayObject.h"

namespace odds {
namespace {

constexpr Vec2 kTrayPanel{920, 660};
constexpr Vec2 kTierRow{660, 98};

// By tier. Scholar and Genius replace the rule of the tier before them; they do not add to it.
constexpr const char* kTierDescriptions[] = {
    "The standard game",
    "One word fewer\nin every match",
    "Higher targets",
    "Higher targets and\none blank fewer",
    "The highest\ntargets of all",
};

TrayObject& BuildTrayCard(Object& object) {
  auto& card = object.Add<TrayObject>();
  card.nameText = AddLabel(object, "Name", "", {0, 262}, {700, 80}, {.Size = 64});
  card.image = AddImage(object, "Picture", "Trays/Starter", {0, 60});
  card.descriptionText =
      AddLabel(object, "Description", "", {0, -182}, {820, 110}, {.Size = 38, .Bold = false});

  // Shares the picture's place, so that the silhouette falls on it. Outline and lock hang on one
  // object and can be shown or hidden together.
  card.lockIcon = object.AddChild("LockIcon", {0, 60});
  AddImage(*card.lockIcon, "Outline", "Trays/Starter").Material = &ShadowMaterial();
  AddImage(*card.lockIcon, "Lock", "UI/Lock", {0, -30}, {170, 170});
  return card;
}

SelectorCircle& BuildDot(Object& object) {
  object.Size = {32, 32};
  // Only the inner circle is handed to the component, so the rim stays in the inactive colour, as
  // a ring 5 wide.
  AddImage(object, "Rim", "UI/Circle", {}, object.Size, SelectorCircle::InactiveColor);
  auto& dot = object.Add<SelectorCircle>();
  dot.Circle = AddImage(object, "Circle", "UI/Circle", {}, {22, 22}, SelectorCircle::InactiveColor);
  return dot;
}

// `side` is -1 or +1. It sets the place and, as the horizontal scale, mirrors the one arrow
// drawing.
Button& AddArrow(Object& parent, std::string name, float side) {
  Button& arrow = AddButton(parent, std::move(name), "", {side * 384, 20}, {96, 120});
  arrow.Owner().Add<CanvasGroup>();
  AddImage(ContentOf(arrow), "Arrow", "UI/Arrow", {}, {60, 60}, Palettes::kInk)
      .Owner()
      .SetLocalScale({side, 1});
  return arrow;
}

TraySelector& AddCarousel(Object& screen) {
  Object& panel = AddPanel(screen, "TraySelector", OnCanvas(560, 530), kTrayPanel).Owner();
  auto& selector = panel.Add<TraySelector>();
  selector.TrayObjectPrefab = BuildTrayCard;
  selector.CirclePrefab = BuildDot;
  selector.TrayParent = panel.AddChild("Trays");
  selector.LeftButton = AddArrow(panel, "LeftButton", -1);
  selector.RightButton = AddArrow(panel, "RightButton", +1);

  selector.CircleParent = panel.AddChild("Dots", {0, -284});
  auto& dots = selector.CircleParent->Add<LayoutGroup>();
  dots.Direction = LayoutGroup::Flow::Row;
  dots.Spacing = {18, 0};
  return selector;
}

DifficultyRow& AddTierRow(Object& card, DifficultyTier tier) {
  Image& background = AddPanel(card, NameOf(tier), {}, kTierRow, Color::Hex(0xFFDF85));
  background.BlocksPointer = true;
  Object& object = background.Owner();
  auto& row = object.Add<DifficultyRow>();
  row.ActiveBackground = background;
  row.UnlockedTextColor = Palettes::kInk;
  row.LockedTextColor = Color::Hex(0x8A775F);

  constexpr Vec2 kBadgeAt{-272, 0};
  constexpr Vec2 kBadge{68, 68};
  // Frame, star and lock lie on one another, and the row is given all three. The badge ends at
  // -238, the title runs from -215 to -5 and the description starts at 10, so a wider title has no
  // room to grow.
  row.StarBackground = AddImage(object, "StarBackground", "UI/StarFrame", kBadgeAt, kBadge);
  row.StarImage = AddImage(object, "Star", "UI/Star", kBadgeAt, kBadge);
  row.LockImage = AddImage(object, "Lock", "UI/Lock", kBadgeAt, kBadge);
  row.Title =
      AddLabel(object, "Title", NameOf(tier), {-110, 0}, {210, 60},
               {.Size = 48, .Tint = Palettes::kInk, .Horizontal = Align::Start, .Family = Typeface::Hand});
  // The tier's value is the index, so the texts must follow the order of the enum, from 0 and
  // without gaps. A sixth tier needs a text of its own, or this reads past the array.
  row.Description =
      AddLabel(object, "Description", kTierDescriptions[static_cast<int>(tier)], {160, 0}, {300, 88},
               {.Size = 30, .Tint = Palettes::kInk, .Horizontal = Align::End, .Family = Typeface::Hand});
  return row;
}

// The card is as tall as the rows that show.
DifficultyNotecard& AddDifficultyCard(Object& screen) {
  // The height starts at 0 for the layout to set; the width is a row's 660 and 40 of padding on
  // each side. Shadow and paper are given no size either and rely on their Backdrop.
  Object& card = AddBox(screen, "DifficultyNotecard", OnCanvas(1450, 530), {740, 0});
  auto& layout = card.Add<LayoutGroup>();
  layout.FitsHeight = true;
  layout.Padding = {40, 42};
  AddShadow(card, {}, {}).Owner().Add<Backdrop>().Margin = {24, 24};
  AddImage(card, "Paper", "Table/Letter").Owner().Add<Backdrop>();

  Object& header = AddBox(card, "Header", {}, {kTierRow.x, 86});
  AddLabel(header, "Title", "Difficulty", {0, 14}, {500, 64},
           {.Size = 52, .Tint = Palettes::kInk, .Family = Typeface::Hand});
  AddImage(header, "Rule", "UI/Square", {0, -28}, {kTierRow.x, 4}, Palettes::kDanger);

  // The rows start first, so that they do not undo what the card sets.
  std::vector<Ref<DifficultyRow>> rows;
  rows.reserve(std::size(kDifficultyTiers));
  for (DifficultyTier tier : kDifficultyTiers) rows.emplace_back(AddTierRow(card, tier));
  auto& notecard = card.Add<DifficultyNotecard>();
  notecard.DifficultyRows = std::move(rows);
  return notecard;
}

}  // namespace

SelectionControls BuildSelectionScreen(Object& screen) {
  constexpr Vec2 kHeading = OnCanvas(960, 104);
  // Initialisers run from top to bottom, so the parts join the screen in this order. Switch and
  // title share the heading's place, so the caller has to hide one of them.
  const SelectionControls controls{
      .Switch = AddSwitch(screen, "SegmentedControl", {"New Run", "Continue"}, kHeading, {320, 104}, 46),
      .NewRunTitle = AddLabel(screen, "NewRunTitle", "New Run", kHeading, {800, 110}, {.Size = 84}).Owner(),
      .Trays = AddCarousel(screen),
      .Tiers = AddDifficultyCard(screen),
      .Start = AddButton(screen, "StartButton", "Start", OnCanvas(960, 966), {460, 128},
                         {.Face = Palettes::kGo, .TextSize = 64}),
      .Back = AddButton(screen, "BackToMainButton", "Back", OnCanvas(205, 104), {210, 96}),
  };
  controls.Tiers.traySelector = controls.Trays;
  controls.Tiers.StartButton = controls.Start;
  return controls;
}

}  // namespace odds
