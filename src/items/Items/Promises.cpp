/*
 * Carries out the promises and their breaking. Apply checks the played word or tiles and, on a
 * breach, calls TurnInto, which takes the item out of the zone, grants its successor and hands
 * both to ShowSuccession. The broken item outlives the swap until its animation is over.
 */
#include "items/Items/Promises.h"

#include "engine/time/Animate.h"
#include "items/ItemDB.h"
#include "items/Items/Spelling.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileGroup.h"
#include "presentation/DraggableVisual.h"

namespace odds {
namespace {

constexpr float kSpinSeconds = 0.25f;
constexpr float kSuccessorStartScale = 0.28f;

// The old picture spins away to nothing, and the new one spins up in its place and goes to its slot.
void ShowSuccession(Item& broken, DraggableVisual& successor) {
  successor.SetPosition(broken.visual->Position());
  successor.Owner().SetLocalScale(kSuccessorStartScale);
  successor.FreezeMovement = true;
  broken.visual->Spin(/*freeze=*/true);
  Scale(broken.visual, 0, kSpinSeconds);
  DelayedCall(&successor, kSpinSeconds, [&successor] {
    successor.Spin(/*freeze=*/false);
    Scale(successor, successor.defaultScale, kSpinSeconds);
  });
  // Runs at 0.5 seconds, well after the 0.25-second shrink has ended. Until then the item is out
  // of the zone but still alive.
  DelayedCall(&broken, 2 * kSpinSeconds, [&broken] { broken.Owner().Destroy(); });
}

void TurnInto(Item& broken, std::string_view successorName) {
  PersistentZone& zone = PersistentZone::Instance();
  // An item that has already left the zone is not replaced again, so a repeated Apply can't grant
  // a second successor.
  if (!zone.Contains(broken)) return;
  // The slot is freed and the gap closed before the successor is granted.
  zone.RemoveDraggable(broken);
  zone.Defrag();
  ShowSuccession(broken, *ItemDB::Instance().GrantItemByName(successorName)->visual);
}

}  // namespace

void Doll::AddBlanks(int count) {
  // MaxBlanks carries the change beyond this match, while the call below adjusts the match being
  // played. A negative count takes blanks away.
  if (GameManager* game = GameManager::TryGetInstance()) game->MaxBlanks += count;
  if (Scene::IsEnding()) return;
  MatchManager::Instance().AddBlanks(count);
}

ScoreEffect FacelessDoll::Apply(const TileGroup&) {
  // Blackboard tiles pass as blanks here, so playing one keeps the promise.
  if (CountLettersInField() > 0) TurnInto(*this, "Cursed Doll");
  return {};
}

std::string Promise::Description() const {
  return fmt::format("+{} mult. Do not play nouns.\n\nYou made a promise.", Mult);
}

ScoreEffect Promise::Estimate(const TileGroup& word) const {
  return When(!word.HasPos(PartOfSpeech::Noun), PlusMult(Mult));
}

ScoreEffect Promise::Apply(const TileGroup& word) {
  if (word.HasPos(PartOfSpeech::Noun)) TurnInto(*this, "Broken Promise");
  // A noun gets no bonus even on the word that breaks the promise. Using this object after
  // TurnInto works because its destruction is delayed.
  return Estimate(word);
}

std::string BrokenPromise::Description() const {
  return fmt::format("+{} mult. You shouldn't have\nplayed that noun.\n\nYou made a promise.", Mult);
}

}  // namespace odds
