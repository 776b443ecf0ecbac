/*
 * Builds the two events that offer a free item, each with a figure to look at and a skip and a
 * take button. Both go through AddOffer and differ only in their class, texts and drawing.
 */
#include "engine/draw/SpriteRenderer.h"
#include "run/events/ItemOffer.h"
#include "scenes/events/EventKit.h"

namespace odds {
namespace {

// T must derive from ItemOffer, whose fields are filled here. The figure begins at the hiding
// place, where EndPos also lies, while StartPos is the place in view.
template <class T>
void AddOffer(RandomEventDB& events, const EventTexts& texts, const std::string& figure) {
  ItemOffer& offer = AddEvent<T>(events, texts);
  Object& stage = offer.Owner();
  offer.Figure = AddProp(stage, figure, kPropHidingPlace).Owner();
  offer.Figure->SetLocalScale(1.2f);
  offer.StartPos = AddShownMarker(stage);
  offer.EndPos = AddHiddenMarker(stage);
  offer.SkipButton = AddSkip(offer);
  offer.TakeButton = AddChoice(offer, "TakeButton", "Take", ButtonPlace::Right);
}

}  // namespace

// The last argument names the drawing in the events' art folder and also becomes the name of the
// figure's object.
void BuildItemOffers(RandomEventDB& events) {
  AddOffer<DollOffer>(events,
                      {"DollOffer", "DollOffer", "Faceless Doll", "A free Knick Knack, with strings attached.",
                       Terms("a doll worth +5 blanks, while you play only blanks.",
                             "play one letter tile and it turns cursed, worth -2 blanks.")},
                      "Doll");
  AddOffer<PromiseOffer>(
      events,
      {"PromiseOffer", "PromiseOffer", "A Promise", "A free Knick Knack, if you can keep your word.",
       Terms("+50 mult on every word, while you play no nouns.", "play one noun and it breaks for good.")},
      "Bottle");
}

}  // namespace odds
