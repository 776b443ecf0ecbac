#include "items/Items/Consumables/Brain.h"

#include "engine/platform/Log.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileGroup.h"
#include "match/TileZone.h"
#include "words/Letters.h"
#include "words/WordValidator.h"

namespace odds {
namespace {

using WordOption = Brain::WordOption;
using Node = TrieNode<Definition>;

// Walks the dictionary letter by letter, going only where the tiles that are left can follow.
class WordSearch {
 public:
  WordSearch(const std::vector<Ref<Tile>>& hand, int blanks, const MatchManager& match) : _match(match) {
    for (const Ref<Tile>& tile : hand) {
      if (tile->Data.Letter == Letters::kBlank) {
        _blanks.Tiles.push_back(tile);
      } else {
        SymbolFor(tile->Data.Letter).Tiles.push_back(tile);
      }
    }
    _blanks.Tiles.insert(_blanks.Tiles.end(), std::clamp(blanks, 0, WordLengthSettings::kLongestWord), nullptr);
    for (const char letter : Letters::ALL_LETTERS) SymbolFor(letter);
  }

  std::vector<WordOption> Run() && {
    Visit(WordValidator::Instance().Words().WordTrie().Root(), 0);
    return std::move(_found);
  }

 private:
  // The tiles that can spell one letter, in the order in which they are spent.
  struct Supply {
    char Letter = Letters::kBlank;
    std::vector<Tile*> Tiles;
    size_t Spent = 0;

    bool HasMore() const { return Spent < Tiles.size(); }
  };

  Supply& SymbolFor(char letter) {
    const auto known = std::ranges::find(_symbols, letter, &Supply::Letter);
    return known != _symbols.end() ? *known : _symbols.emplace_back(letter);
  }

  void Visit(Node node, int length) {
    if (node.IsEndOfWord() && IsValidWord(node.Value())) _found.push_back({node.Value().word, _tiles});
    if (length == WordLengthSettings::kLongestWord) return;
    for (Supply& symbol : _symbols) {
      Supply& supply = symbol.HasMore() ? symbol : _blanks;
      if (!supply.HasMore()) continue;
      const std::optional<Node> next = node.Child(symbol.Letter);
      if (!next) continue;
      _tiles[length] = supply.Tiles[supply.Spent++];
      Visit(*next, length + 1);
      --supply.Spent;
    }
    _tiles[length] = nullptr;
  }

  bool IsValidWord(const Definition& entry) const {
    const int length = static_cast<int>(entry.word.size()) + TileGroup::WordLengthMod;
    return !_match.IsLengthPunished(length) && _match.IsWordSubmittable(entry);
  }

  const MatchManager& _match;
  std::vector<Supply> _symbols;
  Supply _blanks;  // those in the hand, then a null for each that can be drawn
  decltype(WordOption::tiles) _tiles{};
  std::vector<WordOption> _found;
};

int LevelMult(std::string_view word) {
  const int length = static_cast<int>(word.size()) + TileGroup::WordLengthMod;
  const auto& levels = GameManager::Instance().WordLengthLevels;
  const auto level = levels.find(length);
  return level != levels.end() ? level->second.Multiplier() : 0;
}

// The option's own tiles, a blank one reading as the letter that it spells.
TileGroup GroupOf(const WordOption& option) {
  std::vector<TileData> records;
  records.reserve(option.word.size());
  for (size_t i = 0; i < option.word.size(); ++i) {
    if (option.tiles[i]) records.emplace_back(option.tiles[i]->Data).Letter = option.word[i];
  }
  return TileGroup(std::move(records));
}

float ScoreWith(const std::vector<const Item*>& passives, const WordOption& option) {
  auto points = static_cast<float>(option.basePoints);
  auto mult = static_cast<float>(option.baseMult);
  if (passives.empty()) return points * mult;
  const TileGroup group = GroupOf(option);
  for (const Item* passive : passives) {
    const std::optional<ScoreModification> effect = passive->Estimate(group);
    if (!effect) continue;
    switch (effect->type) {
      case ScoreType::Points: points += effect->value; break;
      case ScoreType::PlusMult:
      case ScoreType::MinusMult: mult += effect->value; break;
      case ScoreType::TimesMult: mult *= effect->value; break;
      default: break;
    }
  }
  return points * mult;
}

void Lay(const WordOption& option, MatchManager& match) {
  for (Tile* tile : std::span(option.tiles).first(option.word.size())) {
    if (tile) {
      match.MoveToField(*tile);
    } else {
      match.AddBlankToField();
    }
  }
  match.RefreshPreview();
}

}  // namespace

std::vector<WordOption> Brain::FindAllPossibleWords(const std::vector<Ref<Tile>>& hand, int blanks,
                                                    const MatchManager& match) {
  return WordSearch(hand, blanks, match).Run();
}

const WordOption& Brain::FindHighestScoringWord(std::vector<WordOption>& options) {
  std::vector<const Item*> passives;
  for (const Ref<Item>& item : PersistentZone::Instance().OrderedContents()) {
    if (item->IsPassive()) passives.push_back(item);
  }
  for (WordOption& option : options) {
    option.basePoints = 0;
    for (const Tile* tile : option.tiles) option.basePoints += tile ? tile->Data.Points : 0;
    option.baseMult = LevelMult(option.word);
    option.finalScore = ScoreWith(passives, option);
  }
  return *std::ranges::max_element(options, {}, [](const WordOption& option) {
    return std::pair(option.finalScore, -std::ssize(option.word));
  });
}

void Brain::TakeEffect(MatchManager& match) {
  std::vector<WordOption> options;
  if (IsMatchRunning()) {
    for (const auto laid = match.field->OrderedContents(); const Ref<Tile>& tile : laid) match.TakeBack(*tile);
    options = FindAllPossibleWords(match.tray->OrderedContents(), match.CurrentBlanks, match);
  }
  if (options.empty()) return Log::Warning("Brain couldn't find any valid words!");
  const WordOption& best = FindHighestScoringWord(options);
  Log::Info("Found valid word: {}", best.word);
  Lay(best, match);
}

}  // namespace odds
