#include "items/Items/Consumables/Brain.h"

#include <algorithm>
#include <span>
#include <unordered_map>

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
    for (const Ref<Tile>& tile : hand) SupplyOf(tile->Data.Letter).Tiles.push_back(tile);
    std::vector<Tile*>& blankTiles = SupplyOf(Letters::kBlank).Tiles;
    blankTiles.insert(blankTiles.end(), std::clamp(blanks, 0, WordLengthSettings::kLongestWord), nullptr);

    int symbols = 0;
    const auto addSymbol = [&](char letter) {
      if (Supply& supply = SupplyOf(letter); supply.Place == 0) supply.Place = ++symbols;
    };
    for (const Ref<Tile>& tile : hand) addSymbol(tile->Data.Letter);
    for (const char letter : Letters::ALL_LETTERS) addSymbol(letter);
  }

  std::vector<WordOption> Run() && {
    const Trie<Definition>& words = WordValidator::Instance().Words().WordTrie();
    _found.reserve(words.Values().size());
    Visit(words.Root(), 0, 0);
    return std::move(_found);
  }

 private:
  // The tiles of one letter, in the order in which they are spent. A blank yet to be drawn is null.
  struct Supply {
    std::vector<Tile*> Tiles;
    size_t Spent = 0;
    int Place = 0;  // among the symbols, from 1

    bool HasMore() const { return Spent < Tiles.size(); }
  };

  Supply& SupplyOf(char letter) { return _supplies[static_cast<unsigned char>(letter)]; }

  void Visit(Node node, int length, uint64_t order) {
    if (node.IsEndOfWord() && IsValidWord(node.Value(), length))
      _found.push_back({node.Value().word, _tiles, order});
    if (length == WordLengthSettings::kLongestWord) return;
    for (const Node next : node.Children()) {
      Supply& symbol = SupplyOf(next.Letter());
      Supply& supply = symbol.HasMore() ? symbol : SupplyOf(Letters::kBlank);
      if (!supply.HasMore()) continue;
      _tiles[length] = supply.Tiles[supply.Spent++];
      Visit(next, length + 1, order << 8 | symbol.Place);
      --supply.Spent;
    }
    _tiles[length] = nullptr;
  }

  bool IsValidWord(const Definition& entry, int length) const {
    return !_match.IsLengthPunished(length + TileGroup::WordLengthMod) && _match.IsWordSubmittable(entry);
  }

  const MatchManager& _match;
  std::array<Supply, 256> _supplies;
  decltype(WordOption::tiles) _tiles{};
  std::vector<WordOption> _found;
};

int LevelMult(std::string_view word) {
  const int length = static_cast<int>(word.size()) + TileGroup::WordLengthMod;
  const auto& levels = GameManager::Instance().WordLengthLevels;
  const auto level = levels.find(length);
  return level != levels.end() ? level->second.Multiplier() : 0;
}

// What the passive knick-knacks make of an option's own tiles. Many words differ only in their drawn blanks, so
// each row of tiles is put to them once.
class PassiveEffects {
 public:
  PassiveEffects() {
    for (const Ref<Item>& item : PersistentZone::Instance().OrderedContents()) {
      if (item->IsPassive()) _passives.push_back(item);
    }
  }

  float Score(const WordOption& option) {
    const Effect effect = _passives.empty() ? Effect{} : EffectOn(option);
    return (static_cast<float>(option.basePoints) + effect.Points) *
           (static_cast<float>(option.baseMult) * effect.TimesMult + effect.PlusMult);
  }

 private:
  struct Effect {
    float Points = 0;
    float TimesMult = 1;
    float PlusMult = 0;  // added after the factor
  };

  // A letter always takes its own tiles before a blank one, so the letters are enough to tell rows apart.
  Effect EffectOn(const WordOption& option) {
    uint64_t row = 0;
    for (size_t i = 0; i < option.word.size(); ++i) {
      if (option.tiles[i]) row = row << 8 | static_cast<unsigned char>(option.word[i]);
    }
    const auto [known, isNew] = _effects.try_emplace(row);
    if (isNew) known->second = Ask(GroupOf(option));
    return known->second;
  }

  // A blank tile from the hand reads as the letter that it spells.
  static TileGroup GroupOf(const WordOption& option) {
    std::vector<TileData> records;
    records.reserve(option.word.size());
    for (size_t i = 0; i < option.word.size(); ++i) {
      if (option.tiles[i]) records.emplace_back(option.tiles[i]->Data).Letter = option.word[i];
    }
    return TileGroup(std::move(records));
  }

  Effect Ask(const TileGroup& group) const {
    Effect total;
    for (const Item* passive : _passives) {
      const std::optional<ScoreModification> effect = passive->Estimate(group);
      if (!effect) continue;
      switch (effect->type) {
        case ScoreType::Points: total.Points += effect->value; break;
        case ScoreType::PlusMult:
        case ScoreType::MinusMult: total.PlusMult += effect->value; break;
        case ScoreType::TimesMult:
          total.TimesMult *= effect->value;
          total.PlusMult *= effect->value;
          break;
        default: break;
      }
    }
    return total;
  }

  std::vector<const Item*> _passives;
  std::unordered_map<uint64_t, Effect> _effects;
};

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
  PassiveEffects passives;
  for (WordOption& option : options) {
    option.basePoints = 0;
    for (const Tile* tile : option.tiles) option.basePoints += tile ? tile->Data.Points : 0;
    option.baseMult = LevelMult(option.word);
    option.finalScore = passives.Score(option);
  }
  return *std::ranges::max_element(
      options, {}, [](const WordOption& option) { return std::pair(option.finalScore, ~option.order); });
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
