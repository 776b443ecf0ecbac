/*
 * Demangles a type's name and keeps its last part.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace odds {

std::string SimpleTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = full.get();
  // Without a colon, npos + 1 wraps to 0, which keeps the whole name.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace odds
