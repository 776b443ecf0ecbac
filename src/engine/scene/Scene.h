// What game code asks of the running scene: new objects, copies of templates, searches and the next scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace odds {

// A template: builds onto a fresh object and returns its main component (or the object).
template <class T>
using Prefab = std::function<T&(Object&)>;

namespace Scene {

// Replaces the scene when the frame ends.
void Load(std::string name);
const std::string& Name();
// True while the scene is being taken down, when there is no point in tidying what it shows.
bool IsEnding();

Object& Create(std::string name, Object* parent = nullptr);
// Runs `build` on a new object, and only then wakes the components that it added.
Object& Build(Object* parent, const std::function<void(Object&)>& build);

// The tops of the scene and of the objects that outlive it.
std::vector<Object*> Roots();
// The first active object of that name.
Object* Find(std::string_view name);

template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  for (const Object* root : Roots()) {
    for (T* component : root->GetAllBelow<T>()) {
      if (component->Owner().IsActiveInScene()) found.push_back(component);
    }
  }
  return found;
}

// The first component of that type on an active object. It walks the whole scene: not for every frame.
template <class T>
T* FindFirst() {
  const std::vector<T*> found = FindAll<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace Scene

template <class T>
T& Instantiate(const Prefab<T>& prefab, Object* parent = nullptr) {
  T* made = nullptr;
  Scene::Build(parent, [&](Object& object) { made = &prefab(object); });
  return *made;
}

}  // namespace odds
