// Damages the files that real play left behind, one at a time, and plays on from there.
#include <algorithm>
#include <array>
#include <map>

#include "abuse/Damage.h"
#include "autoplay/Player.h"
#include "drive/TutorialPlayer.h"
#include "engine/draw/DrawList.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"
#include "run/MacroSaveManager.h"
#include "run/SaveManager.h"
#include "support/GameTest.h"
#include "support/Seeds.h"

namespace odds {
namespace {

constexpr const char* kRun = "gamesave.json";
constexpr const char* kWins = "macro_progress.json";
constexpr const char* kLessons = "tutorial_progress.json";
// The run has by far the most that can go wrong.
constexpr std::array kVictims{kRun, kWins, kRun, kLessons, kRun};
constexpr double kPatience = 600;  // seconds of game time

using Folder = std::map<std::string, std::string>;

// RecordHistory plays one sitting and keeps copies of the files, LaunchOn starts a game on such a
// copy, and PlayAMatch plays on from there. The waits watch the log for messages, so its lines are
// cleared before each wait that must see a new one.
class DamagedFilesTest : public GameTest {
 protected:
  // The data folder after each of the first saves of one long sitting, which begins with the tutorial.
  std::vector<Folder> RecordHistory(size_t length) {
    Launch();
    MacroSaveManager::Instance().MarkCompleted("Starter", DifficultyTier::Novice);
    MacroSaveManager::Instance().MarkCompleted("Volt", DifficultyTier::Adept);
    Player player(*game, options.Seed, "Volt", DifficultyTier::Novice);
    std::vector<Folder> history;
    while (history.size() < length) {
      log.Lines.clear();
      PlayUntil(player, [this] {
        return log.Contains("progress saved") || log.Contains("Save data JSON") || HasEnded();
      });
      // PlayUntil also returns on a dead hand, without the save it was waiting for, so this must
      // be ruled out before the folder is copied.
      if (player.HasDeadHand()) throw DriveError("The sitting ended in a hand without a word");
      // A run that has ended adds no folder. The sitting goes on from the main menu until the
      // history is long enough.
      if (HasEnded()) {
        Game().GoToMainMenu();
        game->Step();
        continue;
      }
      Folder& folder = history.emplace_back();
      // All three files are read whichever was saved, so a folder holds them as they stood at one
      // moment.
      for (const char* name : {kRun, kWins, kLessons}) folder[name] = Files::Read(Files::DataPath(name));
    }
    return history;
  }

  void LaunchOn(const Folder& folder) {
    Launch();
    const std::filesystem::path place = game->DataFolder();
    // The first launch is there to give the data folder. The files are put into it by the callback
    // handed to Relaunch.
    game->Relaunch([&] {
      for (const auto& [name, text] : folder) Files::Replace(place / name, text);
    });
  }

  // Until a word has been scored and the run is saved again, or the run is over.
  void PlayAMatch() {
    Player player(*game, options.Seed, "Starter", DifficultyTier::Novice);
    PlayUntil(player, [this] { return log.Contains("Valid word submitted"); });
    // Without this, a save logged before the word was scored would end the second wait at once.
    log.Lines.clear();
    PlayUntil(player, [this] { return log.Contains("Game saved successfully") || HasEnded(); });
    // Adds one if the player stopped at a dead hand, which ends the match early but isn't a
    // failure.
    deadHands += player.HasDeadHand();
  }

  // Bad luck can deal a hand that spells nothing, whatever the files hold.
  int deadHands = 0;

 private:
  // The scene is checked first, so that Game() is asked only in Main.
  static bool HasEnded() { return Scene::Name() == "Main" && Game().HasRunEnded(); }

  void Move(Player& player, bool isLate) {
    if (TutorialPlayer::IsBeingTaught()) return TutorialPlayer(*game).FollowStep();
    // With a million dollars or free rerolls the player would shop for ever.
    if (isLate && game->CanReach("NextRoundButton")) return game->Click("NextRoundButton");
    player.Move();
  }

  // Makes one move at a time until the goal is met or the hand is dead, and draws the world after
  // each, so that drawing has to cope with the damaged state too. A move that fails is not an
  // error in itself: the pointer is let go and another move is tried.
  void PlayUntil(Player& player, const std::function<bool()>& isDone) {
    std::string lastMiss;
    DrawList list;
    for (const double start = Time::Now(); !isDone(); World::Current().Draw(list)) {
      if (player.HasDeadHand()) return;
      // Thrown outside the try block, so that the catch below can't take it for one more missed
      // move.
      if (Time::Now() > start + kPatience) throw DriveError("No way forward. Last missed: " + lastMiss);
      try {
        // A quarter of the patience is 150 seconds, after which Move leaves by the next-round
        // button whenever it can be reached.
        Move(player, /*isLate=*/Time::Now() > start + kPatience / 4);
      } catch (const DriveError& missed) {
        lastMiss = missed.what();
        game->LosePointer();
      }
    }
  }
};

TEST_F(DamagedFilesTest, WhateverIsDoneToAFileTheGameCanBePlayed) {
  // 61 and the five victims share no factor, so consecutive seeds go through 305 pairs of folder
  // and victim before one repeats.
  constexpr int kLongestHistory = 61;
  const auto seeds = Seeds(30);
  // Records no more than the seeds need: a last seed of 29 takes 30 folders, one of 100 takes 61.
  // This counts on the last seed being the largest.
  const std::vector<Folder> history = RecordHistory(std::min(seeds.back() + 1, kLongestHistory));
  int setAside = 0;
  for (const int seed : seeds) {
    // The one seed sets both the dice and the option from which PlayAMatch seeds its player, so
    // the trace's seed is enough to repeat a case.
    Dice dice(options.Seed = seed);
    options.Phone = dice.Chance(50);
    // A copy, since later seeds may start from the same recorded folder.
    Folder folder = history[seed % kLongestHistory];
    const std::string victim = kVictims[seed % kVictims.size()];
    const Damage damage = Damage::To(folder[victim], dice);
    folder[victim] = damage.Text;
    SCOPED_TRACE(fmt::format("ODDS_SEEDS={0}-{0}: {1} {2}", seed, victim, damage.Description));

    log.Lines.clear();
    LaunchOn(folder);
    EXPECT_NO_THROW(PlayAMatch());
    EXPECT_THAT(log.Errors, testing::Not(testing::Contains(testing::HasSubstr("Error saving"))));
    // After the match there is either no save at all or one that loads.
    EXPECT_TRUE(!SaveManager::HasExistingSave() || SaveManager::Instance().LoadGame());
    for (const auto& [name, text] : folder) {
      const bool isSetAside = Files::Exists(Files::DataPath(name + ".damaged"));
      // Only the damaged file may have been set aside; the sound ones must stay in use.
      EXPECT_TRUE(name == victim || !isSetAside) << name << " was lost too";
      setAside += isSetAside;
    }
    // Keeps errors about this seed's file from counting against the next.
    log.Errors.clear();
  }
  fmt::print("damaged={} refused={} dead_hands={}\n", seeds.size(), setAside, deadHands);
}

// The saves here are altered through SaveData, not as text, so the files are well formed and only
// their values are odd. Each run is a tutorial run, must let a match be played, and must still
// load afterwards.
TEST_F(DamagedFilesTest, OddRunsThatLoadDoNotTrapThePlayerOrLoseTheRun) {
  const std::pair<const char*, SaveEdit> oddities[] = {
      {"no blank for the lesson", [](SaveData& save) { save.MaxBlanks = 0; }},
      {"a twin of the lesson's offer", [](SaveData& save) { save.PersistentItemStates = {{"Steak"}}; }},
      {"no room for it", [](SaveData& save) { save.PersistentItemStates.assign(5, {"Anchor"}); }},
      {"a count at its limit", [](SaveData& save) { save.EndRoundData.KnickKnacksBought = 1'000'000; }},
  };
  for (const auto& [oddity, edit] : oddities) {
    SCOPED_TRACE(oddity);
    StartRun([&edit = edit](SaveData& save) {
      save.IsTutorialRun = true;
      edit(save);
    });
    log.Lines.clear();
    EXPECT_NO_THROW(PlayAMatch());
    EXPECT_TRUE(SaveManager::Instance().LoadGame());
  }
}

}  // namespace
}  // namespace odds
