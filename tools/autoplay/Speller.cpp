/*
 * Finds the word to play by trying a whole vocabulary against the tray. Search drops words that
 * lack too many letters, spells the rest with the best tiles, and groups them by blanks drawn and
 * length. A cheap sum ranks each group, and only its leading words get the game's own score
 * estimate. Weigh then chooses between the best words for each number of blanks, setting the score
 * against the cost of the blanks.
 */
#include "autoplay/Speller.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <ranges>
#include <string_view>

#include "engine/platform/Resources.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/Tile.h"
#include "match/TileGroup.h"
#include "match/TileZone.h"
#include "run/LevelManager.h"

namespace odds {
namespace {

struct Word {
  // A view into the resource's text, which must stay loaded as long as the word lists, and those
  // are static.
  std::string_view Text;
  uint32_t Letters;  // one bit for each that it holds
};

// Takes a to z or a space: c gives 4, the third bit. A space gives no bit, so a blank in hand does
// not pass for a letter.
uint32_t BitOf(char letter) { return letter == ' ' ? 0 : 1u << (letter - 'a'); }

std::vector<Word> ReadWords(std::string_view resource) {
  std::vector<Word> words;
  for (const auto line : std::views::split(std::string_view(*Resources::Text(resource)), '\n')) {
    // Only what stands before a tab is the word; the rest of the line is dropped.
    const std::string_view text(line.begin(), std::ranges::find(line, '\t'));
    uint32_t letters = 0;
    for (const char letter : text) letters |= BitOf(letter);
    if (!text.empty()) words.push_back({text, letters});
  }
  return words;
}

struct Option {
  std::string_view Text;
  // Within the length of Text, null marks a blank to be drawn; beyond it the entries mean nothing.
  std::array<Tile*, 8> Tiles{};
  int BlanksDrawn = 0;
  float Promise = 0;  // a quick guess; only the most promising are estimated properly
  uint64_t Score = 0;
};

class Search {
 public:
  Search() {
    for (Tile* tile : _match.tray->OrderedContents()) {
      _hand.push_back(tile);
      _handLetters |= BitOf(tile->Data.Letter);
      _blanksInHand += tile->Data.Letter == ' ';
    }
    // With the best tiles first, Spell finds the most valuable copy of a letter without comparing.
    std::ranges::stable_sort(_hand, std::greater(), [](const Tile* tile) { return Worth(tile->Data); });
  }

  // The best option for each number of blanks drawn.
  std::map<int, Option> Run(const std::vector<Word>& vocabulary) const {
    // Grouped by blanks and length, so that one crowded shape cannot use up the estimates of the
    // others.
    std::map<std::pair<int, size_t>, std::vector<Option>> byShape;
    const int spare = std::min(_match.CurrentBlanks, 8) + _blanksInHand;
    for (const Word& word : vocabulary) {
      // A quick lower bound that counts each missing letter once. A word with two e's passes on a
      // single e, and Spell settles it.
      if (std::popcount(word.Letters & ~_handLetters) > spare) continue;
      if (const auto option = Spell(word.Text))
        byShape[{option->BlanksDrawn, word.Text.size()}].push_back(*option);
    }

    std::map<int, Option> best;
    for (auto& [shape, options] : byShape) {
      std::ranges::stable_sort(options, std::greater(), &Option::Promise);
      for (int weighed = 0; Option & option : options) {
        // Words that may not be submitted do not count towards the limit.
        if (!_match.IsWordSubmittable(option.Text)) continue;
        option.Score = Estimate(option);
        const auto [held, isFirst] = best.try_emplace(shape.first, option);
        if (option.Score > held->second.Score) held->second = option;
        if (++weighed == kWeighedPerShape) break;
      }
    }
    return best;
  }

 private:
  static constexpr int kWeighedPerShape = 80;

  // Points 3, Mult 2 and TimesMult 1 make 3 + 10 + 0 = 13. A debuffed tile counts nothing.
  static float Worth(const TileData& tile) {
    return tile.isDebuffed ? 0
                           : static_cast<float>(tile.Points) + 5 * static_cast<float>(tile.Mult) +
                                 30 * (tile.TimesMult - 1);
  }

  std::optional<Option> Spell(std::string_view text) const {
    Option option{text};
    // One bit per tile of the hand, so that none is used twice; this holds for up to 32 tiles.
    uint32_t used = 0;
    const auto take = [&](char letter) -> Tile* {
      for (size_t i = 0; i < _hand.size(); ++i) {
        if (used >> i & 1 || _hand[i]->Data.Letter != letter) continue;
        used |= 1u << i;
        option.Promise += Worth(_hand[i]->Data);
        return _hand[i];
      }
      return nullptr;
    };
    for (size_t i = 0; i < text.size(); ++i) {
      // Tries the letter itself, then a blank from the hand, and draws a new blank last. The word
      // is given up once it needs more than CurrentBlanks.
      Tile*& tile = option.Tiles.at(i) = take(text[i]);
      if (!tile) tile = take(' ');
      if (!tile && ++option.BlanksDrawn > _match.CurrentBlanks) return std::nullopt;
    }
    return option;
  }

  uint64_t Estimate(const Option& option) const {
    if (_match.IsLengthPunished(static_cast<int>(option.Text.size()) + TileGroup::WordLengthMod)) return 0;
    std::vector<TileData> records;
    for (size_t i = 0; i < option.Text.size(); ++i) {
      // A drawn blank is scored as a default tile, while one from the hand keeps its own data.
      // Both take on the letter they stand for.
      records.push_back(option.Tiles[i] ? option.Tiles[i]->Data : TileData{});
      records.back().Letter = option.Text[i];
    }
    return TileGroup::EstimateScoreTiles(std::move(records));
  }

  const MatchManager& _match = MatchManager::Instance();
  std::vector<Tile*> _hand;
  uint32_t _handLetters = 0;
  int _blanksInHand = 0;
};

// A blank is worth keeping unless it wins the match now or beats what it might bring to a later word.
const Option& Weigh(const std::map<int, Option>& byBlanks) {
  const MatchManager& match = MatchManager::Instance();
  const uint64_t needed = LevelManager::Instance().RoundTarget() - match.Score;
  const int wordsLeft = GameManager::Instance().maxWords - match.CurrentWords;
  // With 600 points needed and 3 words left, a blank costs 60 points. On the last word it costs
  // nothing, as there is no later use for it.
  const double blankPrice = wordsLeft > 1 ? 0.3 * static_cast<double>(needed) / wordsLeft : 0;

  const Option* best = nullptr;
  const auto net = [blankPrice](const Option& o) {
    return static_cast<double>(o.Score) - blankPrice * o.BlanksDrawn;
  };
  // The map runs from the fewest blanks up, so the first option to reach the target is also the
  // thriftiest. It must not be empty, or there is nothing to return.
  for (const auto& [blanks, option] : byBlanks) {
    if (option.Score >= needed) return option;
    if (!best || net(option) > net(*best)) best = &option;
  }
  return *best;
}

}  // namespace

std::optional<Spelling> ChooseWord() {
  static const std::vector<Word> everyday = ReadWords("dictionary");
  const Search search;
  std::map<int, Option> options = search.Run(everyday);
  // The large dictionary is read only when the everyday one first fails, and then kept.
  if (options.empty()) {
    static const std::vector<Word> all = ReadWords("advanced-dictionary");
    options = search.Run(all);
  }
  if (options.empty()) return std::nullopt;

  const Option& chosen = Weigh(options);
  // Cut to the length of the word, since the null entries behind it would be taken for blanks to
  // draw.
  return Spelling(chosen.Tiles.begin(), chosen.Tiles.begin() + std::ssize(chosen.Text));
}

}  // namespace odds
