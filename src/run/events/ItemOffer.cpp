/*
 * Carries an offer from the figure's entrance to the granted item. Setup slides the figure in,
 * Take checks for room and shrinks it, and Grant runs when the shrinking ends, puts the item in
 * its place and finishes. Skipping goes straight to Finish.
 */
#include "run/events/ItemOffer.h"

#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "items/Item.h"
#include "items/ItemDB.h"
#include "match/PersistentZone.h"
#include "presentation/DraggableVisual.h"

namespace odds {
namespace {

// The visual starts at the figure's place and follows at a quarter of its speed for half a second:
// 20 drops to 5, then returns to 20.
void GlideFrom(DraggableVisual& visual, Vec2 start) {
  constexpr float kSlowdown = 4;
  visual.SetPosition(start);
  visual.followSpeed /= kSlowdown;
  DelayedCall(&visual, 0.5f, [&visual] { visual.followSpeed *= kSlowdown; });
}

}  // namespace

void ItemOffer::Connect() {
  _figureScale = Figure->LocalScale();
  TakeButton->OnClick.Add(this, &ItemOffer::Take);
  SkipButton->OnClick.Add(this, [this] {
    Accepted = false;
    Finish();
  });
}

void ItemOffer::Setup() {
  QuestionMarkLevel::Setup();
  Figure->SetActive(true);
  // The last visit may have left the figure shrunk, so the scale saved in Connect is put back.
  Figure->SetLocalScale(_figureScale);
  SlideIn(Figure, *EndPos, *StartPos);
}

Tween ItemOffer::Teardown() {
  QuestionMarkLevel::Teardown();
  return SlideOut(Figure, *EndPos);
}

void ItemOffer::Take() {
  PersistentZone& shelf = PersistentZone::Instance();
  // Checked before Commit, so that a full shelf leaves the buttons working and the player can
  // still skip.
  if (shelf.IsFull()) return shelf.ShakeCount();
  Commit();
  Accepted = true;
  Scale(Figure, ShrunkScale, ShowDuration).Ease(ShowEase).OnComplete(this, [this] { Grant(); });
}

void ItemOffer::Grant() {
  // If no item comes back there is nothing to glide, but the figure still goes and the visit still
  // ends.
  if (const Item* item = ItemDB::Instance().GrantItemByName(_itemName))
    GlideFrom(*item->visual, Figure->Position());
  Figure->SetActive(false);
  Finish();
}

}  // namespace odds
