/*
 * Builds a card as a holder with a tilted paper canvas, whose title and body labels are animated
 * through the Notecard on the holder.
 */
#include "scenes/NotecardKit.h"

namespace odds {

namespace {
constexpr float kTextWidth = kNotecardSize.x - 56;
constexpr float kRuleGap = 46;
constexpr float kBodySize = 32;
constexpr float kBodyLetterInterval = 0.012f;
}  // namespace

FancyText& AddFancyText(Label& label) {
  auto& fancy = label.Owner().Add<FancyText>();
  fancy.Text = label;
  return fancy;
}

Notecard& AddNotecard(Object& parent, std::string name, Vec2 at, float tilt, const char* layer) {
  Object& holder = parent.AddChild(std::move(name), at);
  Object& paper = AddCanvas(holder, "Paper", layer);
  paper.SetLocalRotation(tilt);
  AddShadow(paper, {}, kNotecardSize);
  AddImage(paper, "Card", "UI/IndexCard");

  TextStyle hand{.Size = 46, .Tint = Palettes::kInk, .Horizontal = Align::Start, .Family = Typeface::Hand};
  Label& title = AddLabel(paper, "Title", "", {0, 134}, {kTextWidth, 70}, hand);
  hand.Size = kBodySize;
  hand.Vertical = Align::Start;
  hand.Wraps = true;
  // Six line heights of 46 make a box from 94 down to -182, just under the title's lower edge at
  // 99 and within the card's half height of 190. The line height is a ratio, 46 / 32 = 1.4375.
  Label& body = AddLabel(paper, "Body", "", {0, -44}, {kTextWidth, 6 * kRuleGap}, hand);
  body.LineHeight = kRuleGap / kBodySize;

  auto& card = holder.Add<Notecard>();
  card.Title = AddFancyText(title);
  card.Body = AddFancyText(body);
  card.Body->letterInterval = kBodyLetterInterval;
  return card;
}

}  // namespace odds
