#include "Vocabulary.h"

#include <algorithm>
#include <unordered_map>

#include "Spelling.h"

namespace odds::wordlist {
namespace {

constexpr std::size_t kLongestWord = 8;
// From here up, SCOWL admits lower-case spellings of names.
constexpr int kObscureSize = 70;

struct Entry {
  int Size = kLargestSize;
  // What the word is in its own right: "saw", the tool.
  Codes OwnParts = 0;
  // What it is as a form of other words: "saw", from "see".
  Codes FormParts = 0;
  Codes OwnTags = 0;
  // The tags shared by every word it is a form of.
  Codes StemTags = kTags;
  // Our own list gives its parts of speech in full, so "his" is never the plural of "hi".
  bool IsSettled = false;
  bool IsInWordNet = false;
  bool IsGuessed = false;

  Codes Parts() const { return IsSettled ? OwnParts : OwnParts | FormParts; }
  Codes Tags() const { return FormParts && !IsInWordNet && !IsSettled ? OwnTags | StemTags : OwnTags; }
};

using Guesses = std::vector<std::pair<Entry*, Codes>>;

bool IsLetterOrItsPlural(std::string_view word) {
  if (word.size() == 1) return word != "a" && word != "i" && word != "o";
  return word.size() == 2 && word[1] == 's' && word != "as" && word != "is" && word != "us" && word != "os";
}

// Words of every length take part until the end: "abandoning" is what shows "abandon" to be a verb.
class Builder {
 public:
  explicit Builder(const Sources& sources) : _sources(sources) {}

  std::vector<PlayableWord> Build() {
    GatherSpellings();
    ReadWordNetParts();
    TraceForms();
    ReadGcideParts(&Reference::Headword::Parts);
    TraceForms();
    RemoveNames();
    GuessFromFamilies();
    ReadGcideParts(&Reference::Headword::ObsoleteParts);
    TraceForms();
    GuessFromEndings();
    TagSlang();
    TraceForms();
    return PlayableWords();
  }

 private:
  Entry* Find(const std::string& word) {
    const auto found = _entries.find(word);
    return found == _entries.end() ? nullptr : &found->second;
  }

  bool AnyExists(const Words& forms, int largestSize = kLargestSize) {
    return std::ranges::any_of(forms, [&](const std::string& form) {
      const Entry* entry = Find(form);
      return entry && entry->Size <= largestSize;
    });
  }

  // Whether one of the forms is a word that nothing yet accounts for as this part of speech.
  bool AnyUnexplained(const Words& forms, Codes part) {
    return std::ranges::any_of(forms, [&](const std::string& form) {
      const Entry* entry = Find(form);
      return entry && !entry->IsSettled && (entry->Parts() & part) == 0;
    });
  }

  void GatherSpellings() {
    for (const auto& [word, size] : _sources.Spellings.Sizes) _entries[word].Size = size;
    for (const auto& [word, codes] : _sources.Ours.Additions) {
      Entry& entry = _entries[word];
      entry.OwnParts = codes & kPartsOfSpeech;
      entry.OwnTags = codes & kTags;
      entry.IsSettled = entry.OwnParts != 0;
    }
    for (const std::string& word : _sources.Ours.Removals) {
      _entries.erase(word);
      for (const std::string& plural : FormsWithS(word)) _entries.erase(plural);
    }
    std::erase_if(_entries, [](const auto& pair) { return IsLetterOrItsPlural(pair.first); });
  }

  void ReadWordNetParts() {
    for (auto& [word, entry] : _entries) {
      const Reference::Headword* headword = _sources.WordNet.Find(word);
      if (!headword || entry.IsSettled) continue;
      entry.OwnParts = headword->Parts;
      entry.IsInWordNet = true;
    }
  }

  // Only for words still unknown: GCIDE would make a noun of "went" and a verb of "good".
  void ReadGcideParts(Codes Reference::Headword::*parts) {
    for (auto& [word, entry] : _entries) {
      const Reference::Headword* headword = _sources.Gcide.Find(word);
      if (headword && entry.Parts() == 0) entry.OwnParts = headword->*parts;
    }
  }

  // Works out every inflected form afresh from what is known of the stems.
  void TraceForms() {
    for (auto& [word, entry] : _entries) {
      entry.FormParts = 0;
      entry.StemTags = kTags;
    }
    for (const auto& [word, entry] : _entries) TraceRegularForms(word, entry);
    for (const Reference* reference : {&_sources.WordNet, &_sources.Gcide}) {
      for (const auto& [form, stem, part] : reference->IrregularForms) {
        const Entry* entry = Find(stem);
        if (entry && (entry->OwnParts & part)) MarkForms({form}, *entry, part);
      }
    }
  }

  void TraceRegularForms(const std::string& word, const Entry& stem) {
    if (word.size() == 1) return;
    if (stem.OwnParts & kNoun) {
      MarkForms(FormsWithS(word), stem, kNoun);
      if (word.ends_with("man")) MarkForms({word.substr(0, word.size() - 2) + "en"}, stem, kNoun);
    }
    if (stem.OwnParts & kVerb) {
      MarkForms(FormsWithS(word), stem, kVerb);
      MarkForms(FormsWith(word, "ed"), stem, kVerb);
      MarkForms(FormsWith(word, "ing"), stem, kVerb);
    }
    // Both degrees must exist, or "owner" and "forest" would be adjectives.
    if ((stem.OwnParts & kAdjective) && AnyExists(FormsWith(word, "est")) && AnyExists(FormsWith(word, "er"))) {
      MarkForms(FormsWith(word, "er"), stem, kAdjective);
      MarkForms(FormsWith(word, "est"), stem, kAdjective);
    }
  }

  void MarkForms(const Words& forms, const Entry& stem, Codes part) {
    for (const std::string& form : forms) {
      Entry* entry = Find(form);
      if (!entry) continue;
      if (entry->Parts() == 0 && stem.IsGuessed) entry->IsGuessed = true;
      entry->FormParts |= part;
      entry->StemTags &= stem.OwnTags;
    }
  }

  void RemoveNames() {
    for (const std::string& name : _sources.Spellings.Names) {
      const Entry* entry = Find(name);
      if (!entry || entry->Size < kObscureSize || entry->Parts() != 0) continue;
      if (_sources.Ours.Additions.contains(name)) continue;
      // "Les" must not take "less" with it.
      if (AnyUnexplained({name + "s"}, kPartsOfSpeech)) _entries.erase(name + "s");
      _entries.erase(name);
    }
  }

  // A word with an -ed and an -ing form is a verb; one with -er and -est is an adjective.
  void GuessFromFamilies() {
    Guesses guesses;
    for (auto& [word, entry] : _entries) {
      if (entry.IsSettled || word.size() < 3) continue;
      const Words past = FormsWith(word, "ed");
      const Words present = FormsWith(word, "ing");
      if (AnyUnexplained(past, kVerb) && AnyUnexplained(present, kVerb)) {
        GuessUnknown(guesses, past, kVerb);
        GuessUnknown(guesses, present, kVerb);
        // "Newsing" is a word, but no player takes "news" for a verb.
        if (entry.Size > kEverydaySize || AnyExists(past, kObscureSize - 1))
          guesses.emplace_back(&entry, kVerb);
      }
      if (AnyExists(FormsWith(word, "er")) && AnyUnexplained(FormsWith(word, "est"), kPartsOfSpeech)) {
        guesses.emplace_back(&entry, kAdjective);
      }
    }
    Apply(guesses);
  }

  // An adjective with -ly is an adverb; a word with an otherwise unexplained -s form is a noun.
  void GuessFromEndings() {
    Guesses guesses;
    for (auto& [word, entry] : _entries) {
      if (entry.Parts() & kAdjective) GuessUnknown(guesses, FormsWithLy(word), kAdverb);
      if (word.size() < 2 || !AnyUnexplained(FormsWithS(word), kPartsOfSpeech)) continue;
      GuessUnknown(guesses, entry.Parts() == 0 ? Words{word} : FormsWithS(word), kNoun);
    }
    Apply(guesses);
  }

  void GuessUnknown(Guesses& guesses, const Words& words, Codes part) {
    for (const std::string& word : words) {
      Entry* entry = Find(word);
      if (entry && entry->Parts() == 0) guesses.emplace_back(entry, part);
    }
  }

  // Guesses are gathered first, so that none depends on the order in which words were visited.
  static void Apply(const Guesses& guesses) {
    for (const auto& [entry, part] : guesses) {
      if (entry->Parts() == 0) entry->IsGuessed = true;
      entry->OwnParts |= part;
    }
  }

  // The sources call "surely" and "legs" colloquial, so among everyday words and inflected forms
  // only our own list decides.
  void TagSlang() {
    for (auto& [word, entry] : _entries) {
      if (entry.Size <= kEverydaySize || entry.FormParts != 0 || entry.IsSettled) continue;
      const Reference::Headword* headword = (entry.IsInWordNet ? _sources.WordNet : _sources.Gcide).Find(word);
      if (headword && headword->AlwaysSlang) entry.OwnTags |= kSlang;
    }
  }

  std::vector<PlayableWord> PlayableWords() const {
    std::vector<PlayableWord> words;
    for (const auto& [word, entry] : _entries) {
      if (word.size() > kLongestWord) continue;
      const Codes labels = entry.Parts() | entry.Tags();
      words.push_back({word, labels, entry.Size <= kEverydaySize, entry.IsGuessed});
    }
    std::ranges::sort(words, {}, &PlayableWord::Word);
    return words;
  }

  const Sources& _sources;
  std::unordered_map<std::string, Entry> _entries;
};

}  // namespace

std::vector<PlayableWord> BuildVocabulary(const Sources& sources) { return Builder(sources).Build(); }

}  // namespace odds::wordlist
