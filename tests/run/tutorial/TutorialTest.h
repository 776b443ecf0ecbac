// A first run, played by someone who follows the tutorial and plays short words of their own in between.
#pragma once

#include <optional>

#include "drive/TutorialPlayer.h"
#include "engine/ui/Button.h"
#include "run/Slot.h"
#include "run/shop/ShopManager.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStep.h"
#include "support/GameTest.h"
#include "words/WordValidator.h"

namespace odds {

template <class Base>
class TutorialFixture : public Base {
 protected:
  using Base::game;
  using Base::Match;
  using Base::Walker;

  std::optional<TutorialPlayer> player;

  static TutorialManager& Tutorial() { return TutorialManager::Instance(); }

  static std::vector<std::string> UnseenTracks() {
    std::vector<std::string> names;
    for (const TutorialTrack* track : Tutorial().Tracks) {
      if (!track->Completed) names.push_back(track->Owner().Name);
    }
    return names;
  }

  void BeginTutorial() {
    this->Launch();
    player.emplace(*game);
    PressPlay();
  }

  // Goes into the game, by way of Continue if the menu offers that.
  void PressPlay() {
    this->ClickWhenReady("PlayButton");
    game->Wait(0.5f);
    if (Scene::Name() != "Main") this->ClickWhenReady("StartButton");
    game->Wait(0.2f);
  }

  // Plays on until a step whose text holds `words` is on the screen.
  void PlayUntilStep(std::string_view words) {
    while (!TutorialPlayer::IsBeingTaught() || player->ReadStep().Text.find(words) == std::string::npos)
      PlayOn();
  }

  // The last lessons come in the third match.
  void PlayToTheEnd() {
    const auto isOver = [] { return UnseenTracks().empty() || (Walker().Distance() > 3 && Match().InMatch); };
    while (TutorialPlayer::IsBeingTaught() || !isOver()) PlayOn();
  }

  // One step of the tutorial, or else one move.
  void PlayOn() {
    if (TutorialPlayer::IsBeingTaught()) return player->FollowStep();
    if (Match().DoingTileOperations) return this->Settle();
    if (GameManager::Instance().HasRunEnded()) throw DriveError("The run was lost");
    if (Match().InMatch) return PlayShortWord();
    if (Walker().IsBoardInView()) return WalkIntoMatch();
    this->ClickWhenReady(ShopManager::Instance().IsShopRound() ? "NextRoundButton" : "CollectRewardsButton");
    game->Wait(0.2f);
  }

 private:
  void WalkIntoMatch() {
    using enum LevelManager::Direction;
    Slot& cell = *Walker().NextSlot(Walker().PlayerCoordinates.y < 2 ? Right : Up);
    cell.Set(LevelManager::Type::Enemy);
    this->ClickWhenReady(cell.Owner().Name);
    this->Await("the match", [] { return Match().InMatch; });
  }

  void PlayShortWord() {
    while (!Match().field->IsEmpty()) game->Click(Match().backspaceButton);
    game->Wait(0.3f);
    this->Spell(BestShortWord());
    this->Submit();
  }

  // Three letters from the tray, a noun if there is one; failing that, a blank serves for one of them.
  static std::string BestShortWord() {
    const std::string hand = Base::LettersOf(*Match().tray);
    const WordValidator& dictionary = WordValidator::Instance();
    std::string best;
    int bestRank = -1;
    for (std::string word = "aaa"; word[0] <= 'z'; Increment(word)) {
      if (!dictionary.IsValidWord(word)) continue;
      const int blanks = BlanksNeeded(word, hand);
      const int rank = (dictionary.IsNoun(word) ? 10 : 5) - blanks;
      if (blanks <= Match().CurrentBlanks && rank > bestRank) std::tie(best, bestRank) = std::pair(word, rank);
    }
    return best;
  }

  static void Increment(std::string& word) {
    for (size_t i = word.size() - 1; ++word[i] > 'z' && i > 0; --i) word[i] = 'a';
  }

  static int BlanksNeeded(std::string_view word, std::string hand) {
    return std::ranges::count_if(word, [&](char letter) {
      const size_t place = hand.find(letter);
      if (place != std::string::npos) hand.erase(place, 1);
      return place == std::string::npos;
    });
  }
};

}  // namespace odds
