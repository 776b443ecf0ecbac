/*
 * Builds one hidden tooltip card and hands its parts to a Tooltip component, which the
 * TooltipManager on the canvas refers to. The layout is made of nested stacks that fit their
 * contents: an outer panel that keeps room round the card, then the card with its title, body, two
 * sections and a row of badges. The text boxes fit themselves to their text, so a change of words
 * can resize the whole card.
 */
#include "presentation/TooltipManager.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"

namespace odds {

namespace {

constexpr float kTextWidth = 490;  // holds the longest line of any description that breaks its own lines
constexpr float kBorderWidth = 6;
constexpr float kGap = 10;  // between the card and the thing that it explains
constexpr float kBadgeHeight = 44;
constexpr Vec2 kSectionPadding{16, 12};

// A box that takes the size of what it holds.
LayoutGroup& AddStack(Object& parent, std::string name, LayoutGroup::Flow flow, float spacing,
                      Vec2 padding = {}) {
  auto& stack = AddBox(parent, std::move(name), {}, {}).Add<LayoutGroup>();
  stack.Direction = flow;
  stack.Spacing = Vec2(spacing);
  stack.Padding = padding;
  stack.FitsWidth = stack.FitsHeight = true;
  return stack;
}

// The image gets no size of its own, because the Backdrop is there to match it to the stack, with
// `margin` as the amount by which it reaches past the edges.
Image& AddBacking(Object& stack, std::string name, std::string_view sprite, Color tint, float margin = 0) {
  Image& backing = AddImage(stack, std::move(name), sprite, {}, {}, tint);
  backing.Owner().Add<Backdrop>().Margin = Vec2(margin);
  return backing;
}

// The width is fixed and the text wraps within it, so it is the height that follows the words.
Label& AddParagraph(Object& stack, std::string name, float width, TextStyle style) {
  style.Wraps = true;
  Label& label = AddLabel(stack, std::move(name), "", {}, {width, 0}, style);
  label.LineHeight = 1.12f;  // the tallest card has to fit between a shop's offer and the top of the screen
  label.Owner().Add<FitToText>();
  return label;
}

void AddBadge(Object& row, std::string name, Ref<Object>& badge, Ref<Label>& text, Ref<Image>& background) {
  badge = AddStack(row, std::move(name), LayoutGroup::Flow::Row, 0, {22, 0}).Owner();
  background = AddBacking(*badge, "Background", "UI/Pill", kWhite);
  text = AddLabel(*badge, "Text", "", {}, {0, kBadgeHeight}, {.Size = 27, .Tint = kWhite});
  auto& fit = text->Owner().Add<FitToText>();
  // The other way round from a paragraph: the width follows the text and the height stays at 44.
  fit.FitsWidth = true;
  fit.FitsHeight = false;
}

struct Section {
  Object& Box;
  Image& Background;
  Label& Name;
  Label& Description;
};

// Braces evaluate their parts from left to right, so the background, the name and the description
// become children in that order, which the column follows. With a padding of 16 at either side the
// text is 490 - 32 = 458 wide, which makes the section as wide as the title.
Section AddSection(Object& card, std::string name, Color paper, Color ink, bool bold) {
  constexpr float kWidth = kTextWidth - 2 * kSectionPadding.x;
  Object& box = AddStack(card, std::move(name), LayoutGroup::Flow::Column, 2, kSectionPadding).Owner();
  return {box, AddBacking(box, "Background", "UI/SmallPanel", paper),
          AddParagraph(box, "Name", kWidth, {.Size = 32, .Tint = ink}),
          AddParagraph(box, "Description", kWidth, {.Size = 28, .Tint = ink, .Bold = bold})};
}

void AddSections(Object& card, Tooltip& tooltip) {
  const Section edition = AddSection(card, "Edition", kWhite, kWhite, /*bold=*/true);
  tooltip.EditionObject = edition.Box;
  tooltip.EditionBackground = edition.Background;
  tooltip.EditionText = edition.Name;
  tooltip.EditionDescriptionText = edition.Description;

  // This section's background is not handed to the tooltip, unlike the edition's, so the cream
  // given here is its colour.
  const Section enhancement = AddSection(card, "Enhancement", Palettes::kCream, Palettes::kInk, /*bold=*/false);
  tooltip.EnhancementObject = enhancement.Box;
  tooltip.EnhancementText = enhancement.Name;
  tooltip.EnhancementDescriptionText = enhancement.Description;
}

}  // namespace

void BuildTooltip(GameScene& scene) {
  Object& canvas = AddCanvas(scene.Root, "TooltipCanvas", Layers::kTooltip);
  // The border reaches 6 past the card, so a padding of 10 + 6 = 16 leaves the gap of 10 clear
  // outside it.
  Object& panel = AddStack(canvas, "Tooltip", LayoutGroup::Flow::Column, 0, Vec2(kGap + kBorderWidth)).Owner();
  auto& tooltip = panel.Add<Tooltip>();
  canvas.Add<TooltipManager>().tooltip = tooltip;

  Object& card = AddStack(panel, "Card", LayoutGroup::Flow::Column, 9, {20, 15}).Owner();
  // These go from back to front, and the border shows as the 6 units by which it is larger than
  // the paper.
  AddBacking(card, "Shadow", "UI/SoftShadow", kBlack.WithAlpha(0.35f), 32);
  tooltip.BorderImage = AddBacking(card, "Border", "UI/Panel", kWhite, kBorderWidth);
  AddBacking(card, "Paper", "UI/SmallPanel", Palettes::kIvory);
  tooltip.tooltipTitleText = AddParagraph(card, "Title", kTextWidth, {.Size = 42, .Tint = Palettes::kInk});
  tooltip.tooltipBodyText =
      AddParagraph(card, "Body", kTextWidth, {.Size = 31, .Tint = Palettes::kInk, .Bold = false});
  AddSections(card, tooltip);

  Object& badges = AddStack(card, "Badges", LayoutGroup::Flow::Row, 12).Owner();
  AddBadge(badges, "Type", tooltip.TypeObject, tooltip.TypeText, tooltip.TypeBackground);
  AddBadge(badges, "Rarity", tooltip.RarityObject, tooltip.RarityText, tooltip.RarityBackground);
  panel.SetActive(false);
}

}  // namespace odds
