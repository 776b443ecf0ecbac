/*
 * Reads a field into bits once, and goes back to its text only for codes without a bit of their
 * own.
 */
#include "words/CodeList.h"

#include "words/Strings.h"

namespace odds {

CodeList::CodeList(std::string_view field) : _field(field) {
  Strings::ForEachPiece(field, ",", [this](std::string_view code) { _bits |= BitOf(code); });
}

std::vector<std::string_view> CodeList::Codes() const {
  // An empty field still sets the bit of the empty code, so zero bits means a default-made list.
  if (_bits == 0) return {};
  return Strings::Split(_field, ",");
}

bool CodeList::ContainsOther(std::string_view code) const {
  if ((_bits & kOtherBit) == 0) return false;
  bool found = false;
  Strings::ForEachPiece(_field, ",", [&](std::string_view listed) { found |= listed == code; });
  return found;
}

}  // namespace odds
