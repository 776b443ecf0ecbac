/*
 * Keeps the tree of objects: who owns whom, who is active, and where each stands in the world.
 * Changes of activity and of transform spread from parent to children, and both walks stop early
 * where a branch is already up to date. World transforms are only marked stale by a change and are
 * worked out when asked for. Destruction ends the components first, then empties the Refs, and
 * last hands the memory to the current World's graveyard, so that plain pointers survive the calls
 * in progress.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/scene/World.h"

namespace odds {

Object& Object::AddChild(std::string name, Vec2 localPosition) {
  auto made = std::make_unique<Object>(std::move(name));
  Object& child = *made;
  child._parent = this;
  child._position = localPosition;
  child._activeInScene = _activeInScene;
  Adopt(std::move(made));
  return child;
}

void Object::Adopt(std::unique_ptr<Object> child) {
  // Children that come and go while nobody looks must not leave the list to grow without end.
  if (2 * _gaps > _children.size()) Tidied();
  child->_place = static_cast<int>(_children.size());
  _children.push_back(std::move(child));
}

// Closes the gaps and renumbers the children, so indices from before the call may no longer hold.
const std::vector<std::unique_ptr<Object>>& Object::Tidied() const {
  if (_gaps == 0) return _children;
  std::erase(_children, nullptr);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->_place = static_cast<int>(i);
  _gaps = 0;
  return _children;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (!parent) parent = &World::Current().SceneRoot();
  if (parent == _parent || _ending) return;
  // An object put below itself would make a loop that the recursive walks never leave.
  assert(!parent->IsWithin(*this));

  if (keep == Keep::World) {
    // Leads from the old parent's space to the new one's, so it is worked out while `_parent` is
    // still the old one. With plain parents at (10, 0) and (4, 0), a local (1, 0) becomes (7, 0),
    // and both mean (11, 0) in the world.
    const Affine local = parent->ToWorld().Inverse() * _parent->ToWorld();
    _position = local * _position;
    _rotation = Rotation() - parent->Rotation();
    // Under a parent scaled to nothing there is no size to keep.
    if (local.Determinant() != 0) _scale *= Vec2(glm::length(local.AxisX), glm::length(local.AxisY));
  }
  parent->Adopt(LeaveParent());
  _parent = parent;
  MarkMoved();
  RefreshActive();
}

std::unique_ptr<Object> Object::LeaveParent() {
  // Ownership passes to the caller, and the empty pointer left behind keeps the siblings' places
  // valid.
  std::unique_ptr<Object> self = std::move(_parent->_children.at(_place));
  assert(self.get() == this);
  ++_parent->_gaps;
  _parent = nullptr;
  return self;
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : Tidied()) {
    if (child->Name != path.substr(0, slash)) continue;
    // Only the first child of a matching name is followed. With two children called A, "A/B" is
    // not found if B is under the second.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  if (!_parent) return 0;
  _parent->Tidied();
  return _place;
}

void Object::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, _parent->ChildCount() - 1);
  const auto at = [&](int place) { return siblings.begin() + place; };
  // Moving from 1 to 3 turns A B C D into A C D B. Only the places between the two ends change and
  // need new numbers.
  from < to ? std::rotate(at(from), at(from + 1), at(to + 1)) : std::rotate(at(to), at(from), at(from + 1));
  for (int place = std::min(from, to); place <= std::max(from, to); ++place) siblings[place]->_place = place;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._owner = this;
  // The owner is set by now, as RefreshRunning reads it when the component wakes.
  World::Current().Enlist(added);
  return added;
}

void Object::Detach(Component& component) {
  component.End();
  component.Retire();
  // Looked up only after End, whose hooks may have changed the list.
  const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  World::Current()._graveyard.push_back(std::move(*place));
  _components.erase(place);
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : _components) visit(*component);
  for (const auto& child : Tidied()) child->ForEachComponent(visit);
}

void Object::SetActive(bool active) {
  _activeSelf = active;
  RefreshActive();
}

// The flags settle first and the components hear of it afterwards, since they may change the tree in answer.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  const auto settle = [&affected](const auto& self, Object& object) -> void {
    const bool active = object._activeSelf && (!object._parent || object._parent->_activeInScene);
    // Nothing below can change either, so a child switched off by itself shields its whole branch.
    if (active == object._activeInScene) return;
    object._activeInScene = active;
    for (const auto& component : object._components) {
      if (!active) component->StopRoutines();
      affected.push_back(component.get());
    }
    for (const auto& child : object.Tidied()) self(self, *child);
  };
  settle(settle, *this);
  for (Component* component : affected) component->RefreshRunning();
}

void Object::Destroy() {
  if (!std::exchange(_doomed, true)) World::Current()._doomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
  if (_ending || !IsAlive()) return;
  _doomed = _ending = true;
  EndComponents();
  // Comes after the components have ended, so that Refs to this object still work in their
  // OnDestroy.
  RetireAll();
  World::Current()._graveyard.push_back(LeaveParent());
}

void Object::DestroyChildrenNow() {
  // A copy, because each DestroyNow empties a place in the list, and a hook may add or remove
  // siblings.
  std::vector<Object*> children;
  children.reserve(ChildCount());
  for (const auto& child : Tidied()) children.push_back(child.get());
  for (Object* child : children) child->DestroyNow();
}

void Object::EndComponents() {
  // A last act may add something below this object; that has to end too.
  for (bool endedAny = true; endedAny;) {
    endedAny = false;
    for (Component* component : GetAllBelow<Component>()) {
      // An earlier End in this pass may have ended this component or moved its object elsewhere.
      // The passes repeat until one ends nothing.
      if (component->_ended || !component->Owner().IsWithin(*this)) continue;
      component->End();
      endedAny = true;
    }
  }
}

void Object::RetireAll() {
  _doomed = _ending = true;
  _activeSelf = _activeInScene = false;
  Retire();
  for (const auto& component : _components) component->Retire();
  for (const auto& child : Tidied()) child->RetireAll();
}

void Object::KeepAcrossScenes() { SetParent(&World::Current().LastingRoot()); }

void Object::SetLocalPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

// Adds up the angles of all parents. Wobble is left out here, though ToWorld includes it.
float Object::Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }

void Object::SetPosition(Vec2 world) { SetLocalPosition(_parent ? _parent->WorldToLocal(world) : world); }

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }

const Affine& Object::ToWorld() const {
  if (!_moved) return _toWorld;
  const float degrees = _rotation + _wobble.Rotation;
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Heading(degrees);
  const Vec2 scale = _scale + _wobble.Scale;
  // The second axis is the first turned by a quarter: (1, 0) gives (0, 1).
  const Affine local{right * scale.x, Vec2(-right.y, right.x) * scale.y, _position + _wobble.Position};
  _toWorld = _parent ? _parent->ToWorld() * local : local;
  _moved = false;
  return _toWorld;
}

void Object::MarkMoved() {
  // A stale object has only stale ones below it, since ToWorld freshens the parents before the
  // child. The walk can therefore stop here.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : Tidied()) child->MarkMoved();
}

void Object::AddWobble(const Wobble& change) {
  _wobble.Position += change.Position;
  _wobble.Rotation += change.Rotation;
  _wobble.Scale += change.Scale;
  MarkMoved();
}

void Object::EndWobble() {
  if (--_wobblers > 0) return;
  // Set to zero outright by the last wobbler, which also drops what rounding left in the sums.
  _wobble = {};
  MarkMoved();
}

}  // namespace odds
