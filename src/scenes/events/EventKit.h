// What the events' builders share: a notecard on the left, a prop on the right, and buttons under the prop.
#pragma once

#include <string>
#include <string_view>

#include "run/events/QuestionMarkLevel.h"
#include "scenes/Kit.h"

namespace odds {

class RandomEventDB;

struct EventTexts {
  std::string Name;  // its key in the save
  std::string Icon;
  std::string Title;
  std::string Tooltip;
  std::string Card;  // empty when the event writes its own
};

inline constexpr Vec2 kPropPlace = InWorld(1320, 580);
// Down off the stage.
inline constexpr Vec2 kPropHidingPlace = kPropPlace - Vec2(0, 25);
// Over the pieces at rest, so that they can sink into it, and under the drop targets.
inline constexpr int kOverPieces = 5;

// A card's text: what the player gets in green, and what it takes in red.
std::string Terms(std::string_view gain, std::string_view cost);
// A remark in paler ink on the card's last two lines.
void AddPostscript(QuestionMarkLevel& event, std::string text);

// Gives the event its notecard, canvas and texts, and lists it.
void SetUpEvent(RandomEventDB& events, QuestionMarkLevel& event, const EventTexts& texts);

enum class ButtonPlace { Left, Middle, Right };
Button& AddChoice(QuestionMarkLevel& event, std::string name, std::string caption, ButtonPlace place,
                  const ButtonStyle& style = kGoButton);
Button& AddSkip(QuestionMarkLevel& event, std::string name = "SkipButton", std::string caption = "Skip");

// A drawing from Sprites/Events/ with its shadow on the felt.
SpriteRenderer& AddProp(Object& parent, const std::string& sprite, Vec2 at = {},
                        const char* layer = Layers::kProps, int order = 1);
Object& AddShownMarker(Object& stage);
Object& AddHiddenMarker(Object& stage);

// An object that is hidden until its event is entered.
Object& AddEventObject(RandomEventDB& events);

template <class T>
T& AddEvent(RandomEventDB& events, const EventTexts& texts) {
  T& event = AddEventObject(events).Add<T>();
  SetUpEvent(events, event, texts);
  return event;
}

void BuildContracts(RandomEventDB& events);
void BuildTileStew(RandomEventDB& events);
void BuildPiggyBank(RandomEventDB& events, bool phone);
void BuildGiftExchange(RandomEventDB& events);
void BuildWheel(RandomEventDB& events);
void BuildMagic8Ball(RandomEventDB& events);
void BuildPills(RandomEventDB& events);
void BuildItemOffers(RandomEventDB& events);
void BuildStickerPrinter(RandomEventDB& events, bool phone);

}  // namespace odds
