// One comma-separated field of a word list line, such as "noun,verb". Asking for a code that
// carries meaning in play is a single bit test, because the blank chooser asks of every candidate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace odds {

class CodeList {
 public:
  // A list with no codes at all.
  CodeList() = default;
  // An empty field gives a list that holds one empty code.
  explicit CodeList(std::string_view field);

  // Exact and case-sensitive.
  bool Contains(std::string_view code) const {
    const std::uint16_t bit = BitOf(code);
    return bit != kOtherBit ? (_bits & bit) != 0 : ContainsOther(code);
  }

  // The codes in list order. They point into this list.
  std::vector<std::string_view> Codes() const;

  bool operator==(const CodeList&) const = default;

 private:
  static constexpr std::uint16_t kOtherBit = 1 << 10;

  // A chain rather than a table, so that it folds to a constant when the code is a literal.
  [[gnu::always_inline]] static constexpr std::uint16_t BitOf(std::string_view code) {
    if (code == "noun") return 1 << 0;
    if (code == "verb") return 1 << 1;
    if (code == "adj") return 1 << 2;
    if (code == "adv") return 1 << 3;
    if (code == "prep") return 1 << 4;
    if (code == "slang") return 1 << 5;
    if (code == "vulgar") return 1 << 6;
    if (code == "Internet") return 1 << 7;
    if (code == "abbreviation") return 1 << 8;
    if (code.empty()) return 1 << 9;
    return kOtherBit;
  }

  bool ContainsOther(std::string_view code) const;

  std::uint16_t _bits = 0;
  std::string _field;
};

}  // namespace odds
