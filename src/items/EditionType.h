// The editions that a knick-knack can come in. The numbers are saved.
#pragma once

#include <string_view>

namespace odds {

enum class EditionType { None, Radioactive, Antique, Digital, Shiny };

constexpr std::string_view NameOf(EditionType type) {
  switch (type) {
    case EditionType::Radioactive: return "Radioactive";
    case EditionType::Antique: return "Antique";
    case EditionType::Digital: return "Digital";
    case EditionType::Shiny: return "Shiny";
    default: return "None";
  }
}

}  // namespace odds
