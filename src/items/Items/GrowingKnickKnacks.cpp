/*
 * Decides how much each knick-knack here grows and puts its running total into its description.
 * Most of them answer GrowthFor with the amount that one word adds, where 0 means that the word
 * adds nothing. CreditCard and MonkeyPaw have no GrowthFor and add to Grown themselves: the first
 * when money is spent, the second when it destroys an item. CreditCard grows only between
 * HandleActivate and HandleDeactivate, while it listens to the game's money.
 */
#include "items/Items/GrowingKnickKnacks.h"

#include "engine/platform/Log.h"
#include "items/Items/Spelling.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileGroup.h"
#include "words/ExtensionMethods.h"

namespace odds {

std::string Anchor::Description() const {
  return fmt::format("Gain +1 Mult for each word\nthat ends with a consonant.\n\nCurrently +{} mult",
                     GrownText());
}

float Anchor::GrowthFor(const TileGroup& word) const {
  // The empty check has to come first, since back() on an empty string is undefined.
  return !word.Word.empty() && !Letters::IsVowel(word.Word.back()) ? 1 : 0;
}

std::string Bat::Description() const {
  return fmt::format("Gains +{} mult for every 3 letter word.\n\nCurrently +{} mult", Shortest(_extraMult),
                     GrownText());
}

float Bat::GrowthFor(const TileGroup& word) const { return word.WordLength() == 3 ? _extraMult : 0; }

void Bat::LoadCustomData(const CustomData& data) {
  // The base class restores its own part first, then the size of each gain is read from the key
  // that SavedValues writes.
  GrowingKnickKnack::LoadCustomData(data);
  LoadValue(data, "extraMult", _extraMult);
}

std::string Boomerang::Description() const {
  return fmt::format("Gains +3 Mult when you play a word\nyou've already played.\n\nCurrently +{} mult",
                     GrownText());
}

// The word being scored has been counted already, so a replay is a count of two.
float Boomerang::GrowthFor(const TileGroup& word) const {
  const OrderedMap<std::string, int>& counts = MatchManager::Instance().WordPlayedCount;
  const auto played = counts.find(word.Word);
  const bool replayed = played != counts.end() && played->second >= 2;
  // A total below zero is made good before the 3 is added: at -2 the growth is 3 + 2 = 5, which
  // brings the total to 3. At zero or above it is plainly 3.
  return replayed ? 3 - std::min(Grown, 0.f) : 0;
}

std::string Moustache::Description() const {
  return fmt::format("Gains +2 mult for each word\nthat ends in a vowel.\n\nCurrently +{} mult", GrownText());
}

float Moustache::GrowthFor(const TileGroup& word) const {
  return !word.Word.empty() && Letters::IsVowel(word.Word.back()) ? 2 : 0;
}

std::string Umbrella::Description() const {
  return fmt::format("Gains +1 mult for each\nword that is a noun.\n\nCurrently +{} mult", GrownText());
}

float Umbrella::GrowthFor(const TileGroup& word) const { return word.HasPos(PartOfSpeech::Noun) ? 1 : 0; }

std::string CreditCard::Description() const {
  return fmt::format("Gains +2 points\nfor every dollar you spend.\n\nCurrently +{} points", GrownText());
}

void CreditCard::HandleActivate() {
  GameManager::Instance().MoneyChanged.Add(this, &CreditCard::OnMoneyChanged);
}

void CreditCard::HandleDeactivate() {
  // The game manager may already be gone when this runs, and then there is nothing to unsubscribe
  // from.
  if (GameManager* game = GameManager::TryGetInstance()) game->MoneyChanged.Remove(this);
}

void CreditCard::OnMoneyChanged(int before, int after) {
  // Income and unchanged balances are ignored, so earning money never shrinks the total.
  if (after >= before) return;
  // Two points for each dollar spent: going from 10 to 7 adds 6. Both sides become floats before
  // the subtraction, so it can't overflow an int.
  Grown += 2 * (static_cast<float>(before) - static_cast<float>(after));
  RefreshPanel();
}

std::string Crwth::Description() const {
  return fmt::format("+{} points\n\nGains +{} points for every\nword played without vowels", GrownText(),
                     PointsPer);
}

// The vowels are those in force at the moment. While Letters::VOWELS holds the whole alphabet, a
// word with any letter in it earns nothing.
float Crwth::GrowthFor(const TileGroup& word) const { return CountVowels(word.Word) == 0 ? PointsPer : 0; }

std::string Houseplant::Description() const {
  return fmt::format("+{} points\n\nGains +{} points for every\nvowel played", GrownText(), PointsPer);
}

float Houseplant::GrowthFor(const TileGroup& word) const {
  // Repeated vowels each count: "banana" has three, so it adds 15.
  return static_cast<float>(PointsPer * CountVowels(word.Word));
}

std::string MonkeyPaw::Description() const {
  return fmt::format(
      "Destroys a random knick knack\nand gains x1 mult.\n\nCan trigger thrice.\n\nCurrently x{} mult",
      Shortest(CurrentMultiplier()));
}

ScoreEffect MonkeyPaw::Apply(const TileGroup& word) {
  // Destroying comes before estimating, so the word that triggers it already scores with the
  // raised multiplier: the first success takes Grown from 0 to 1 and this word gets x2.
  if (Grown < MaxDestroyCount) DestroyAnother();
  return Estimate(word);
}

void MonkeyPaw::DestroyAnother() {
  PersistentZone& zone = PersistentZone::Instance();
  auto candidates = zone.OrderedContents();
  // Every MonkeyPaw is left out, this one included, so a paw destroys neither itself nor another
  // paw.
  std::erase_if(candidates, [](const Item* item) { return dynamic_cast<const MonkeyPaw*>(item) != nullptr; });
  // Returning before Grown is raised means that a failed attempt uses up none of the three
  // triggers.
  if (candidates.empty()) return Log::Info("Monkey Paw couldn't find an item to destroy.");

  Item& victim = *PickRandom(candidates);
  zone.DestroyItem(victim);
  Log::Info("Monkey Paw destroyed: {}", victim.Name);
  ++Grown;
  Log::Info("Monkey Paw destroyed an item. Total destroyed: {}", GrownText());
}

}  // namespace odds
