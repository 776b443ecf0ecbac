// The nine bosses.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "items/Boss.h"

namespace odds {

// The modifier is a static of TileGroup and outlives this object, so the rule holds until
// ClearAbility runs, even if the boss itself is gone.
class Shortener : public IBoss {
 public:
  std::string Name() const override { return "The Shortener"; }
  std::string Description() const override { return "Words are scored\nas if they were one\nletter shorter"; }
  BossType Type() const override { return BossType::Shortener; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

// The ban follows the play counts, so it can move to another word in mid-match.
class NoMostPlayedWord : public IBoss, public Entity {
 public:
  std::string Name() const override { return "The Blocker"; }
  // Asks the match for the word at every call, so the text follows the play counts and not _word.
  // It therefore needs a running match, unlike the fixed texts of the other bosses.
  std::string Description() const override;
  BossType Type() const override { return BossType::NoMostPlayedWord; }
  void ApplyAbility() override;
  void ClearAbility() override;

 private:
  // Subscribed to the match between ApplyAbility and ClearAbility. It moves the ban to the word
  // that now leads and rewrites the challenge text to name it.
  void OnWordPlayed();
  // Expects no ban of its own to be in place, so LiftBan comes before it.
  void Ban();
  // Does nothing when no ban is in place, which lets ApplyAbility call it at the start.
  void LiftBan();

  // The word that this boss has put into the match's restricted list, or empty when there is none.
  // It is a copy, since by the time the ban is lifted another word may lead the counts.
  std::optional<std::string> _word;
};

// Only sets a flag on the match. Nothing in this class judges a word.
class AdjectiveDisabler : public IBoss {
 public:
  std::string Name() const override { return "The Adjective Disabler"; }
  std::string Description() const override { return "Adjectives can't\nbe played"; }
  BossType Type() const override { return BossType::AdjectiveDisabler; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

class Discarder : public IBoss {
 public:
  std::string Name() const override { return "The Discarder"; }
  std::string Description() const override { return "One tile is\ndiscarded\nfor each hand"; }
  BossType Type() const override { return BossType::Discarder; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

// The letters are picked when the ability is applied, so a later change in what counts as a vowel
// has no effect until it is applied again.
class NoConsonants : public IBoss {
 public:
  std::string Name() const override { return "The Consonant Eliminator"; }
  std::string Description() const override { return "Consonants do\nnot score points"; }
  BossType Type() const override { return BossType::NoConsonants; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

// Works as NoConsonants does, with the opposite test. Both use the one shared set of disabled
// letters, so clearing either clears it for both.
class NoVowels : public IBoss {
 public:
  std::string Name() const override { return "The Vowel Eliminator"; }
  std::string Description() const override { return "Vowels do not\nscore points"; }
  BossType Type() const override { return BossType::NoVowels; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

// The 4 stands both in this text and in ApplyAbility, so the two have to change together. A
// minimum of 0 means no rule.
class ShortWordPunisher : public IBoss {
 public:
  std::string Name() const override { return "The Short Word Punisher"; }
  std::string Description() const override { return "Words shorter\nthan 4 letters\ndon't score points"; }
  BossType Type() const override { return BossType::ShortWordPunisher; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

// The match holds the length as an optional, so no rule is an empty value and not a special
// number.
class LengthEnforcer : public IBoss {
 public:
  std::string Name() const override { return "The Length Enforcer"; }
  std::string Description() const override { return "5 letter words\nscore no points"; }
  BossType Type() const override { return BossType::LengthEnforcer; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

// The match is given a lowercase 'e', although the text shows a capital.
class SilentKiller : public IBoss {
 public:
  std::string Name() const override { return "The Silent Killer"; }
  std::string Description() const override { return "Words\ncontaining 'E'\ncan't be played"; }
  BossType Type() const override { return BossType::SilentKiller; }
  void ApplyAbility() override;
  void ClearAbility() override;
};

}  // namespace odds
