/*
 * Looks at regular intervals whether the hand can still spell a playable word, by walking the
 * dictionary's trie with the letters at hand. A new hand is dealt only if the present one spells
 * nothing and the full set of letters would.
 */
#include "match/DeadHandWatch.h"

#include <algorithm>
#include <utility>

#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "words/Letters.h"
#include "words/WordValidator.h"

namespace odds {
namespace {

bool HasWordBelow(const TrieNode<Definition>& node, std::string& letters, const MatchManager& match) {
  if (node.IsEndOfWord() && match.IsWordSubmittable(node.Value())) return true;
  for (const TrieNode<Definition> child : node.Children()) {
    size_t tile = letters.find(child.Letter());
    // A real tile goes first, which loses nothing: a blank kept back can do whatever that tile
    // could.
    if (tile == std::string::npos) tile = letters.find(Letters::kBlank);
    if (tile == std::string::npos) continue;

    const char spent = std::exchange(letters[tile], '\0');
    if (HasWordBelow(child, letters, match)) return true;
    // Put back for the next branch. A success returns without this, leaving the caller's letters
    // partly spent.
    letters[tile] = spent;
  }
  return false;
}

}  // namespace

bool DeadHandWatch::CanSpell(const MatchManager& match, std::string letters) {
  letters.append(std::clamp(match.CurrentBlanks, 0, match.numTiles), Letters::kBlank);
  if (!letters.empty() && match.itemZone->IsItemEnabled("Voucher")) return true;
  return HasWordBelow(WordValidator::Instance().Words().WordTrie().Root(), letters, match);
}

bool DeadHandWatch::WouldNewHandHelp() const {
  // Without the second search, a set of letters that spells nothing would be dealt again for ever.
  return Match->CanMoveTiles() && !CanSpell(*Match, Match->BoardLetters()) &&
         CanSpell(*Match, Match->AllLetters());
}

// It keeps looking, because a boss, a sticker or a sale can spoil a hand long after it was dealt.
Routine DeadHandWatch::Watch() {
  while (true) {
    co_await Seconds(LookInterval);
    if (!WouldNewHandHelp()) continue;
    Notice->SetActive(true);
    co_await Seconds(NoticeSeconds);
    Notice->SetActive(false);
    // Asked again because the game may have changed while the notice was up.
    if (WouldNewHandHelp()) Match->DealAgain();
  }
}

}  // namespace odds
