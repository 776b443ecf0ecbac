/*
 * Searches the dictionary for each word that the hand and blanks can spell, scores the finds and
 * lays the best one in the field. Tiles already laid go back first, so that the search has the
 * whole hand to draw on. The options then pass from the search to the scoring, which fills in
 * their points and mult, and on to the laying. They hold plain pointers to tiles and views of the
 * dictionary's words, so they must be used while both still stand.
 */
#include "items/Items/Consumables/Brain.h"

#include <algorithm>
#include <span>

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
    // Blank tiles from the hand are already in this supply, so they are spent before the nulls,
    // which stand for blanks still to be drawn. More nulls than the longest word has letters could
    // never be used, hence the clamp.
    std::vector<Tile*>& blankTiles = SupplyOf(Letters::kBlank).Tiles;
    blankTiles.insert(blankTiles.end(), std::clamp(blanks, 0, WordLengthSettings::kLongestWord), nullptr);

    int symbols = 0;
    const auto addSymbol = [&](char letter) {
      // Place 0 means not numbered yet, so a repeated letter keeps its first place. A hand of C,
      // A, C gives C place 1 and A place 2, and the remaining letters go on from 3.
      if (Supply& supply = SupplyOf(letter); supply.Place == 0) supply.Place = ++symbols;
    };
    for (const Ref<Tile>& tile : hand) addSymbol(tile->Data.Letter);
    for (const char letter : Letters::ALL_LETTERS) addSymbol(letter);
  }

  std::vector<WordOption> Run() && {
    const Trie<Definition>& words = WordValidator::Instance().Words().WordTrie();
    // A word is reached by a single path through the trie, so the number of entries is room
    // enough.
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

  // Goes depth first and shares one set of tiles and supplies among all branches, so each step
  // must be undone on the way back.
  void Visit(Node node, int length, uint64_t order) {
    if (node.IsEndOfWord() && IsValidWord(node.Value(), length))
      _found.push_back({node.Value().word, _tiles, order});
    if (length == WordLengthSettings::kLongestWord) return;
    for (const Node next : node.Children()) {
      Supply& symbol = SupplyOf(next.Letter());
      // A real tile goes before a blank: with one E in hand, the second E of a word falls back on
      // the blanks.
      Supply& supply = symbol.HasMore() ? symbol : SupplyOf(Letters::kBlank);
      if (!supply.HasMore()) continue;
      _tiles[length] = supply.Tiles[supply.Spent++];
      // Each letter takes eight bits of the order: places 2 and then 1 give 2 * 256 + 1 = 513.
      Visit(next, length + 1, order << 8 | symbol.Place);
      --supply.Spent;
    }
    // Without this, a shorter word found later would be stored with a stale tile past its end, and
    // the scoring, which adds up the whole array, would count its points.
    _tiles[length] = nullptr;
  }

  bool IsValidWord(const Definition& entry, int length) const {
    // The punished length is the modified one, as in LevelMult: with a mod of 1, a word of four
    // letters is checked as five.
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
  // A length without a level starts from a mult of 0, to which the passives can still add.
  return level != levels.end() ? level->second.Multiplier() : 0;
}

// What the passive knick-knacks add to an option. Unless one of them reads letters, they are asked only once.
class PassiveEffects {
 public:
  PassiveEffects() {
    for (const Ref<Item>& item : PersistentZone::Instance().OrderedContents()) {
      if (item->IsPassive()) _passives.push_back(item);
    }
    _readLetters = std::ranges::any_of(_passives, &Item::ReadsLetters);
  }

  float Score(const WordOption& option) {
    // The first call always asks. Later ones ask again only if some passive reads letters;
    // otherwise the stored effects serve every option, which spares a call to each passive for
    // each word.
    if (!std::exchange(_wereAsked, true) || _readLetters) Ask(GroupOf(option));
    auto points = static_cast<float>(option.basePoints);
    auto mult = static_cast<float>(option.baseMult);
    // The effects apply in shelf order, and that matters: from a mult of 4, +3 and then x2 gives
    // 14, but x2 and then +3 gives 11.
    for (const auto& [type, value] : _effects) {
      if (type == ScoreType::Points) points += value;
      if (type == ScoreType::PlusMult || type == ScoreType::MinusMult) mult += value;
      if (type == ScoreType::TimesMult) mult *= value;
    }
    return points * mult;
  }

 private:
  // The option's own tiles. A blank one from the hand reads as the letter that it spells.
  static TileGroup GroupOf(const WordOption& option) {
    std::vector<TileData> records;
    for (size_t i = 0; i < option.word.size(); ++i) {
      // The letter is changed in the new record, not in the hand's tile. Blanks still to be drawn
      // have no data and are left out of the group.
      if (option.tiles[i]) records.emplace_back(option.tiles[i]->Data).Letter = option.word[i];
    }
    return TileGroup(std::move(records));
  }

  void Ask(const TileGroup& group) {
    _effects.clear();
    for (const Item* passive : _passives) {
      if (const ScoreEffect effect = passive->Estimate(group)) _effects.push_back(*effect);
    }
  }

  std::vector<const Item*> _passives;
  std::vector<ScoreModification> _effects;
  bool _readLetters = false;
  bool _wereAsked = false;
};

void Lay(const WordOption& option, MatchManager& match) {
  // Stops at the word's length, because a null within the word asks for a blank, while one beyond
  // it is merely unused.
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
  // Inverting the order makes the lowest one the largest, so max_element picks it among equal
  // scores. The result points into the caller's vector, and an empty vector would leave nothing to
  // dereference.
  return *std::ranges::max_element(
      options, {}, [](const WordOption& option) { return std::pair(option.finalScore, ~option.order); });
}

void Brain::TakeEffect(MatchManager& match) {
  std::vector<WordOption> options;
  if (IsMatchRunning()) {
    // Walks a copy of the field's contents, so that taking tiles back cannot upset the loop.
    for (const auto laid = match.field->OrderedContents(); const Ref<Tile>& tile : laid) match.TakeBack(*tile);
    options = FindAllPossibleWords(match.tray->OrderedContents(), match.CurrentBlanks, match);
  }
  if (options.empty()) return Log::Warning("Brain couldn't find any valid words!");
  const WordOption& best = FindHighestScoringWord(options);
  Log::Info("Found valid word: {}", best.word);
  Lay(best, match);
}

}  // namespace odds
