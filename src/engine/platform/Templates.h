// Templates by name, for components that make an object whose layout only the scene builders know.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Scene.h"

namespace odds::Resources {

template <class T>
inline std::map<std::string, Prefab<T>> Templates;

template <class T>
void AddTemplate(const std::string& name, Prefab<T> prefab) {
  Templates<T>[name] = std::move(prefab);
}

// Asking for one that was never added is a fault of the program, and throws.
template <class T>
const Prefab<T>& Template(const std::string& name) {
  return Templates<T>.at(name);
}

}  // namespace odds::Resources
