/*
 * Makes the parts that the event builders share and runs those builders in turn. An event starts
 * as a switched-off object under the RandomEventDB, and SetUpEvent then names it, lists it and
 * gives it a notecard and a canvas for buttons. Postscripts and buttons can only be added after
 * that, because they reach for the notecard or the canvas. Props and markers need just the event's
 * object.
 */
#include "scenes/events/EventKit.h"

#include <fmt/format.h>

#include "engine/draw/SpriteRenderer.h"
#include "run/events/RandomEventDB.h"
#include "scenes/GameScene.h"
#include "scenes/NotecardKit.h"

namespace odds {

// Switched off before a component is added to it, so an event is never attached to an active
// object.
Object& AddEventObject(RandomEventDB& events) {
  Object& stage = events.Owner().AddChild("Event");
  stage.SetActive(false);
  return stage;
}

// The two parts land on separate lines, each after a coloured heading. The arguments go in as they
// are, so tags inside them would reach the label too.
std::string Terms(std::string_view gain, std::string_view cost) {
  return fmt::format("<color=#0B8A3C>Gain:</color> {}\n<color=#D02652>Cost:</color> {}", gain, cost);
}

void AddPostscript(QuestionMarkLevel& event, std::string text) {
  // The body must already exist: the remark becomes its sibling and borrows its line height, which
  // keeps the handwriting of both evenly spaced.
  const Label& body = *event.Notecard->Body->Text;
  Label& postscript =
      AddLabel(*body.Owner().Parent(), "Postscript", std::move(text), {0, -113}, {kNotecardSize.x - 56, 138},
               {.Size = 32,
                .Tint = Palettes::kFadedInk,
                .Horizontal = Align::Start,
                .Vertical = Align::Start,
                .Wraps = true,
                .Family = Typeface::Hand});
  postscript.LineHeight = body.LineHeight;
}

void SetUpEvent(RandomEventDB& events, QuestionMarkLevel& event, const EventTexts& texts) {
  Object& stage = event.Owner();
  stage.Name = texts.Name;
  // Events are listed in the order of their setup, so the order of the builders decides the order
  // of AllLevels.
  events.AllLevels.emplace_back(event);
  event.IconSprite = Art("EventIcons/" + texts.Icon);
  event.TooltipTitle = texts.Title;
  event.TooltipBody = texts.Tooltip;

  // The card waits far to the left, comes in to CardEndPos, and has an exit on the left again but
  // 9 higher than where it began.
  event.CardStartPos = {-37, -5};
  event.CardEndPos = InWorld(530, 610);
  event.CardExitPos = {-37, 4};
  event.Notecard = AddNotecard(stage, "Notecard", event.CardStartPos, 0);
  event.Notecard->Owner().SetLocalScale(1.3f);
  event.Notecard->Title->Text->Text = texts.Title;
  // An event without a card text leaves this empty and has to fill the body itself.
  event.Notecard->Body->Text->Text = texts.Card;

  event.CanvasParent = AddCanvas(stage, "Choices", Layers::kControls);
  event.CanvasEndPos = stage.AddChild("CanvasEndPos", {0, -8});
}

Button& AddChoice(QuestionMarkLevel& event, std::string name, std::string caption, ButtonPlace place,
                  const ButtonStyle& style) {
  // Left, Middle and Right give x = 1140, 1320 and 1500. Left and Right stand 360 apart, which
  // leaves 30 between buttons 330 wide. Middle would overlap either of them, so it is for a button
  // that stands alone.
  const float x = 1320 + 180 * static_cast<float>(static_cast<int>(place) - 1);
  return AddButton(*event.CanvasParent, std::move(name), std::move(caption), OnCanvas(x, 1000), {330, 100},
                   style);
}

Button& AddSkip(QuestionMarkLevel& event, std::string name, std::string caption) {
  return AddChoice(event, std::move(name), std::move(caption), ButtonPlace::Left, {.TextSize = 44});
}

SpriteRenderer& AddProp(Object& parent, const std::string& sprite, Vec2 at, const char* layer, int order) {
  SpriteRenderer& prop = AddSprite(parent, sprite, "Events/" + sprite, at, layer, order);
  // The shadow is the same drawing as a child of the prop, a little lower, so it moves, turns and
  // scales with it. It stays on the props layer even when the prop itself is drawn on another.
  AddSprite(prop.Owner(), "Shadow", "Events/" + sprite, Units(0, -12), Layers::kProps).Material =
      &ShadowMaterial();
  return prop;
}

Object& AddShownMarker(Object& stage) { return stage.AddChild("Shown", kPropPlace); }

Object& AddHiddenMarker(Object& stage) { return stage.AddChild("Hidden", kPropHidingPlace); }

void BuildEvents(GameScene& scene) {
  // The database comes first because the builders attach their events to its object.
  auto& events = scene.Root.AddChild("RandomEvents").Add<RandomEventDB>();
  BuildContracts(events);
  BuildTileStew(events);
  BuildPiggyBank(events, scene.Phone);
  BuildGiftExchange(events);
  BuildWheel(events);
  BuildMagic8Ball(events);
  BuildPills(events);
  BuildItemOffers(events);
  BuildStickerPrinter(events, scene.Phone);
}

}  // namespace odds
