/*
 * Merges word lists of many sizes and dialects into one map from each word to the smallest size it
 * was found at, and gathers names from the smaller lists in a separate set. ReadList supplies the
 * lines of one list, and AddWords and AddNames filter or lower them on the way in.
 */
#include "Scowl.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Spelling.h"
#include "TextFile.h"
#include "words/Strings.h"

namespace odds::wordlist {
namespace {

constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70, kLargestSize};
constexpr int kWellKnownSize = 50;

constexpr std::string_view kDialects[] = {"english", "american", "british"};
// Second spellings, such as "donut": playable, but never counted among the everyday words.
constexpr std::string_view kVariants[] = {"variant_1", "variant_2",         "variant_3",
                                          "british_z", "british_variant_1", "british_variant_2"};

// Not every list comes in every size.
Words ReadList(const std::filesystem::path& folder, std::string_view dialect, std::string_view kind, int size) {
  // Gives paths such as "american-words.35".
  const std::filesystem::path path = folder / fmt::format("{}-{}.{}", dialect, kind, size);
  if (!std::filesystem::exists(path)) return {};
  const std::string text = ReadTextFile(path);
  Words words;
  for (std::string_view line : Strings::Lines(text)) {
    // The lowercase copy is only for the test; a line that passes keeps its capitals, and AddNames
    // lowers them later.
    words.push_back(IsPlainWord(Strings::ToLower(line)) ? std::string(line) : Strings::RemoveDiacritics(line));
  }
  return words;
}

void AddWords(Scowl& scowl, const Words& words, int size) {
  for (const std::string& word : words) {
    if (!IsPlainWord(word)) continue;
    // An existing entry is left as it is by try_emplace. The minimum matters although sizes
    // ascend, since a variant entered at a raised size may turn up later in a main list at a lower
    // one.
    int& smallest = scowl.Sizes.try_emplace(word, size).first->second;
    smallest = std::min(smallest, size);
  }
}

void AddNames(Scowl& scowl, const Words& names) {
  for (const std::string& name : names) scowl.Names.insert(Strings::ToLower(name));
}

}  // namespace

Scowl ReadScowl(const std::filesystem::path& folder) {
  Scowl scowl;
  for (int size : kSizes) {
    for (std::string_view dialect : kDialects) {
      AddWords(scowl, ReadList(folder, dialect, "words", size), size);
      if (size <= kWellKnownSize) AddNames(scowl, ReadList(folder, dialect, "upper", size));
    }
    for (std::string_view variant : kVariants) {
      // Lifts variants just past the everyday limit; larger sizes stay as they are.
      AddWords(scowl, ReadList(folder, variant, "words", size), std::max(size, kEverydaySize + 1));
    }
  }
  // As absent lists are skipped quietly, a wrong folder shows only here.
  if (scowl.Sizes.empty()) throw std::runtime_error("no SCOWL lists in " + folder.string());
  return scowl;
}

}  // namespace odds::wordlist
