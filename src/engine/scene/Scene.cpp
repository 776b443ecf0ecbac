/*
 * Serves game code's requests from the current World, which must exist before they are called.
 * Searches go depth first, through the scene's tree and then through the one that outlives it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace odds::Scene {
namespace {

Object* FindBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    // An inactive child hides its whole subtree, so testing each object's own flag on the way down
    // is enough; the starting parent is not tested.
    if (!child->IsActiveSelf()) continue;
    if (child->Name == name) return child.get();
    if (Object* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void Load(std::string name) { World::Current().RequestScene(std::move(name)); }

const std::string& Name() { return World::Current().SceneName(); }

bool IsEnding() { return World::Current().IsSceneEnding(); }

Object& Create(std::string name, Object* parent) {
  return (parent ? *parent : World::Current().SceneRoot()).AddChild(std::move(name));
}

Object& Build(Object* parent, const std::function<void(Object&)>& build) {
  Object& object = Create("", parent);
  World::Current().Build(object, build);
  return object;
}

std::vector<Object*> Roots() { return {&World::Current().SceneRoot(), &World::Current().LastingRoot()}; }

Object* Find(std::string_view name) {
  for (const Object* root : Roots()) {
    if (Object* found = FindBelow(*root, name)) return found;
  }
  return nullptr;
}

}  // namespace odds::Scene
