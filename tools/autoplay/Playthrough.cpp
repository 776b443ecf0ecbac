#include "autoplay/Playthrough.h"

#include <tuple>

#include "autoplay/Auditor.h"
#include "autoplay/Chaos.h"
#include "autoplay/Player.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"
#include "items/TrayDB.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "run/LevelManager.h"
#include "run/MacroSaveData.h"
#include "run/SaveData.h"
#include "run/SaveManager.h"
#include "run/shop/ShopManager.h"
#include "run/tutorial/TutorialSaveData.h"

namespace odds {
namespace {

using Ending = RunResult::Ending;

constexpr double kPatience = 60;  // seconds of game time
// Chaos holds still after this long without progress, so that a dead end is the game's and not its own.
constexpr double kChaosPatience = 20;

// A player who has done the tutorial and unlocked everything.
void PrepareDataFolder(Driver& game) {
  MacroSaveData progress;
  for (const auto& tray : TrayDB::Instance().Trays) {
    for (const DifficultyTier tier : kDifficultyTiers) progress.MarkCompleted(tray->Data().Name, tier);
  }
  Files::Replace(MacroSaveData::SavePath(), progress.ToJson());
  Files::Replace(TutorialSaveData::SavePath(), TutorialSaveData::CreateDefault().ToJson());
  game.Relaunch();
}

// Chaos throws words and items away, and would never see the late boards without one.
void GiveHeadStart(Driver& game) {
  SaveData save = SaveData::FromJson(Files::Read(SaveManager::SavePath()));
  for (WordLengthLevel& level : save.WordLengthLevels.values) level.level = 45;
  save.Money = 60;
  Files::Replace(SaveManager::SavePath(), save.ToJson());
  game.Relaunch();
}

class Playthrough {
 public:
  explicit Playthrough(RunPlan plan) : _plan(std::move(plan)) {}

  RunResult Play() {
    RunResult result;
    try {
      PrepareDataFolder(_game);
      const size_t objectsAtTitle = Entity::LivingCount();
      const size_t listenersAtTitle = ListenerBase::LivingCount;
      result.How = PlayToTheEnd();
      _auditor.CheckSaves(_game);
      Scene::Load("MainMenu");
      _game.Wait(1);
      if (Entity::LivingCount() > objectsAtTitle ||
          ListenerBase::LivingCount > listenersAtTitle + kStaleListeners) {
        throw Violation("The run left objects or listeners behind");
      }
    } catch (const std::exception& failure) {
      result.How = Ending::Failed;
      result.Failure = failure.what();
      if (!_plan.FailureShot.empty()) _game.Shot(_plan.FailureShot);
    }
    result.FurthestBoard = _auditor.FurthestBoard;
    result.Met = _auditor.Met;
    return result;
  }

 private:
  // A static event keeps the listeners of a scene that has ended until it next gets one.
  static constexpr size_t kStaleListeners = 16;

  static bool IsInGame() { return Scene::Name() == "Main"; }

  Ending PlayToTheEnd() {
    while (!IsInGame()) TakeTurn();
    if (_plan.Chaos && _plan.Seed % 4 != 0) GiveHeadStart(_game);

    while (!IsInGame() || !GameManager::Instance().HasRunEnded()) {
      if (_player.HasDeadHand()) return Ending::DeadHand;
      // Chaos that ends the run and leaves its summary in one go would begin another unnoticed.
      if (!IsInGame() && !SaveManager::HasExistingSave()) return Ending::Lost;
      TakeTurn();
    }
    const bool won = MatchManager::Instance().Score >= LevelManager::Instance().RoundTarget();
    if (SaveManager::HasExistingSave()) throw Violation("A finished run is still saved");
    for (int turn = 0; turn < 15 && IsInGame() && GameManager::Instance().HasRunEnded(); ++turn) TakeTurn();
    return won ? Ending::Won : Ending::Lost;
  }

  void TakeTurn() {
    const double before = Time::Now();
    try {
      _player.Move();
    } catch (const DriveError& missed) {
      _lastMiss = missed.what();  // it was sliding or covered; the next turn looks again
      _game.LosePointer();
    }
    _auditor.Check();
    NoteProgress(Time::Now() - before);
    if (!_plan.Chaos || _idleSeconds > kChaosPatience || !IsInGame()) return;
    _chaos.Meddle();
    _auditor.Check();
  }

  void NoteProgress(double seconds) {
    Progress now;
    if (IsInGame()) {
      const LevelManager& board = LevelManager::Instance();
      const MatchManager& match = MatchManager::Instance();
      now = {board.Distance(), match.CurrentWords, match.InMatch, ShopManager::Instance().IsShopRound(),
             GameManager::Instance().Money};
    }
    _idleSeconds = std::exchange(_progress, now) == now ? _idleSeconds + seconds : 0;
    if (_idleSeconds > kPatience + (_plan.Chaos ? kChaosPatience : 0)) {
      throw Violation("No way forward for a minute. The last thing missed: " + _lastMiss);
    }
  }

  using Progress = std::tuple<int, int, bool, bool, int>;

  RunPlan _plan;
  Auditor _auditor;
  Driver _game{{.Phone = _plan.Phone, .Seed = _plan.Seed}};
  Player _player{_game, _plan.Seed, _plan.Tray, _plan.Tier};
  Chaos _chaos{_game, ~_plan.Seed};
  Progress _progress;
  double _idleSeconds = 0;
  std::string _lastMiss;
};

}  // namespace

RunResult PlayThrough(const RunPlan& plan) { return Playthrough(plan).Play(); }

}  // namespace odds
