/*
 * Puts each boss's rule into force and lifts it again by writing to shared state: fields of the
 * running match, a static length modifier on TileGroup, or the set of disabled letters. Most
 * bosses are a pair of plain writes, so clearing one sets a fixed default and not the value from
 * before. NoMostPlayedWord alone keeps state of its own: while active it listens for played words,
 * and after each one it replaces its entry in the restricted list.
 */
#include "items/Bosses.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "match/MatchManager.h"
#include "match/TileGroup.h"
#include "presentation/Juice/FancyText.h"
#include "words/Letters.h"
#include "words/Strings.h"

namespace odds {
namespace {

MatchManager& Match() { return MatchManager::Instance(); }

// Which letters are vowels can change during a run, so they are looked up anew each time.
void DisableLetters(bool (*isDisabled)(char)) {
  std::string letters;
  std::ranges::copy_if(Letters::ALL_LETTERS, std::back_inserter(letters), isDisabled);
  Letters::SetDisabledLetters(letters);
  // The new set is stored first, so that this pass over the tiles in play can go by it.
  Match().ApplyDebuffsToExistingTiles();
}

}  // namespace

void Shortener::ApplyAbility() { TileGroup::WordLengthMod = -1; }
void Shortener::ClearAbility() { TileGroup::WordLengthMod = 0; }

std::string NoMostPlayedWord::Description() const {
  return "You cannot play\nyour most played\nword: " + Strings::ToUpper(Match().MostPlayedWord());
}

void NoMostPlayedWord::ApplyAbility() {
  // Makes a repeated call leave one ban. Otherwise Ban would overwrite _word, and the older entry
  // would stay in the list for good.
  ClearAbility();
  Ban();
  Match().OnWordPlayed.Add(this, &NoMostPlayedWord::OnWordPlayed);
}

void NoMostPlayedWord::ClearAbility() {
  LiftBan();
  Match().OnWordPlayed.Remove(this);
}

void NoMostPlayedWord::OnWordPlayed() {
  // The old entry has to go first, because Ban overwrites _word, the only record of it.
  LiftBan();
  Ban();
  Match().BossChallengeText->SetText(Description());
}

void NoMostPlayedWord::Ban() {
  _word = Match().MostPlayedWord();
  Match().RestrictedWords.push_back(*_word);
}

void NoMostPlayedWord::LiftBan() {
  auto& restricted = Match().RestrictedWords;
  // The exchange also empties _word, so a second call searches for an empty optional, which equals
  // no string, and erases nothing. Only the first match is erased, so a second entry of the same
  // word stays.
  const auto banned = std::ranges::find(restricted, std::exchange(_word, {}));
  if (banned != restricted.end()) restricted.erase(banned);
}

void AdjectiveDisabler::ApplyAbility() { Match().AdjectivesDisabled = true; }
void AdjectiveDisabler::ClearAbility() { Match().AdjectivesDisabled = false; }

void Discarder::ApplyAbility() { Match().EnableRandomDiscard(true); }
void Discarder::ClearAbility() { Match().EnableRandomDiscard(false); }

void NoConsonants::ApplyAbility() { DisableLetters(Letters::IsConsonant); }
void NoConsonants::ClearAbility() { Letters::ClearDisabledLetters(); }

void NoVowels::ApplyAbility() { DisableLetters(Letters::IsVowel); }
void NoVowels::ClearAbility() { Letters::ClearDisabledLetters(); }

void ShortWordPunisher::ApplyAbility() { Match().MinWordLength = 4; }
void ShortWordPunisher::ClearAbility() { Match().MinWordLength = 0; }

void LengthEnforcer::ApplyAbility() { Match().BadWordLength = 5; }
void LengthEnforcer::ClearAbility() { Match().BadWordLength.reset(); }

void SilentKiller::ApplyAbility() { Match().DisallowedLetter = 'e'; }
void SilentKiller::ClearAbility() { Match().DisallowedLetter.reset(); }

}  // namespace odds
