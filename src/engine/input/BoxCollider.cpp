/*
 * Keeps the running boxes in one shared roster, joined on enabling and left on disabling. The
 * pointer search goes through it for the best plain box. The trigger pass first notes the bounds
 * of the plain boxes, then hands each trigger those that overlap it, and the trigger raises events
 * for the differences from its previous list.
 */
#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace odds {
namespace {

Roster<BoxCollider> running;

bool Holds(const std::vector<Ref<BoxCollider>>& list, const BoxCollider* collider) {
  return std::ranges::find(list, collider, &Ref<BoxCollider>::Get) != list.end();
}

}  // namespace

Rect BoxCollider::Bounds() const { return Owner().ToWorld() * Rect::Around(Offset, Size); }

void BoxCollider::OnEnable() { running.Join(*this, _place); }

void BoxCollider::OnDisable() {
  running.Leave(_place);
  // Forgotten without Exited events; once enabled again, the trigger reports what is inside as
  // entering.
  _inside.clear();
}

BoxCollider* BoxCollider::At(Vec2 world) {
  if (!Camera::Stage().Contains(world)) return nullptr;
  BoxCollider* best = nullptr;
  std::pair<int, float> bestClaim;
  for (BoxCollider* collider : running.Members()) {
    if (collider->IsTrigger) continue;
    const Rect bounds = collider->Bounds();
    if (!bounds.Contains(world)) continue;
    // Priority is compared first. The distance is negated so that nearer counts as more: priority
    // 1 at distance 5 beats priority 0 at distance 1.
    const std::pair claim(collider->Priority, -glm::distance(bounds.Centre(), world));
    if (best && claim < bestClaim) continue;
    best = collider;
    bestClaim = claim;
  }
  return best;
}

void BoxCollider::UpdateTriggers() {
  // Kept from frame to frame, so that a quiet frame allocates nothing.
  static std::vector<std::pair<Ref<BoxCollider>, Rect>> plain;
  // Shared by all calls, so an event handler must not call UpdateTriggers itself.
  static std::vector<Ref<BoxCollider>> triggers;
  static std::vector<Ref<BoxCollider>> inside;

  plain.clear();
  triggers.clear();
  for (BoxCollider* collider : running.Members()) {
    collider->IsTrigger ? void(triggers.emplace_back(collider))
                        : void(plain.emplace_back(collider, collider->Bounds()));
  }
  for (const Ref<BoxCollider>& trigger : triggers) {
    // Handlers of an earlier trigger may have stopped or destroyed this one since the lists were
    // made.
    if (!trigger || !trigger->IsRunning()) continue;
    const Rect area = trigger->Bounds();
    inside.clear();
    for (const auto& [collider, bounds] : plain) {
      if (area.Overlaps(bounds)) inside.push_back(collider);
    }
    trigger->Report(inside);
  }
}

void BoxCollider::Report(const std::vector<Ref<BoxCollider>>& inside) {
  // The same boxes in another order get past this test, but the membership checks below then raise
  // nothing.
  if (std::ranges::equal(inside, _inside, {}, &Ref<BoxCollider>::Get, &Ref<BoxCollider>::Get)) return;
  // Stored before any event goes out, so that if a handler disables this trigger, its list stays
  // cleared.
  const std::vector<Ref<BoxCollider>> before = std::exchange(_inside, inside);
  for (BoxCollider* collider : before) {
    if (collider && !Holds(inside, collider)) Exited.Raise(*collider);
  }
  for (BoxCollider* collider : inside) {
    if (collider && !Holds(before, collider)) Entered.Raise(*collider);
  }
}

}  // namespace odds
