// A type's name without its namespace, for logs and for naming objects.
#pragma once

#include <string>
#include <typeinfo>

namespace odds {

std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace odds
