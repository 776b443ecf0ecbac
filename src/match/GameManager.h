// The run: the state that outlasts a match, how it is started or continued, its money and its two endings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Event.h"
#include "match/EndRound.h"
#include "match/WordLengthLevel.h"
#include "words/OrderedMap.h"
#include "words/Singleton.h"

namespace odds {

class Button;
class Item;
class Label;
class ScreenOverlay;
class SpriteRenderer;
struct SaveData;

class GameManager : public Component, public FirstInstance<GameManager> {
 public:
  static constexpr int DEFAULT_MAX_WORDS = 4;
  static constexpr int DEFAULT_MAX_BLANKS = 3;
  // Every word length at level 1.
  static OrderedMap<int, WordLengthLevel> StartingWordLengthLevels();

  bool IsMobile = false;
  Event<> GroundClicked;
  std::vector<Ref<Label>> MoneyTexts;
  Ref<Button> MenuButton, ReferenceButton, BagButton;
  Ref<ScreenOverlay> PauseScreen, SettingsScreen;
  std::vector<ClipRef> CashSounds;
  Ref<SpriteRenderer> TraySpriteRenderer;
  std::string menuTargetScene = "MainMenu";

  bool IsTutorialRun = false;
  int Money = 2;                 // changed through ModMoney; it may fall below zero
  Event<int, int> MoneyChanged;  // the old amount and the new
  int BallUseCount = 0;
  OrderedMap<int, int> WordLengthPlayCount;
  OrderedMap<int, WordLengthLevel> WordLengthLevels = StartingWordLengthLevels();
  bool GuaranteeMostPlayedPoolBall = false;
  int maxDiscards = 3;
  int maxWords = DEFAULT_MAX_WORDS;
  int MaxBlanks = DEFAULT_MAX_BLANKS;
  int rewardPerExtraWord = 1;
  int interestPerFive = 1;
  EndRound::Data EndRoundData{};
  std::shared_ptr<SaveData> CurrentSaveData;
  int CurrentTrayIndex = 0;

  bool SkipSaveLoad = false;
  bool DebugWin = false;
  bool DebugLose = false;

  // The first of the lengths scored most often; none before the first word.
  std::optional<int> MostPlayedLength() const;

  bool CanAfford(int money) const { return Money >= money; }
  void ModMoney(int delta);
  void ShakeMoney();
  void AnyItemGotten(Item& item);

  void StartNewGame();
  void InitializeGameState(SaveData state);
  void LoadItems(const SaveData& saveData);
  void HandleWinGame();
  void HandleLoseGame();
  bool HasRunEnded() const { return _runEnded; }

  void ShowPauseScreen();
  void ShowReferenceScreen();
  void ShowBagScreen();
  void ShowYourTilesScreen() { ShowBagScreen(); }
  void OpenSettings();
  void CloseSettings();
  void Restart();
  void GoToMainMenu();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LoadOrCreateRun();
  void SelectTrayAndTier(const SaveData& state);
  void CopyRunState(const SaveData& state);
  void Autosave();
  void EndRun(bool won);
  // Deletes the run's file, or sets it aside while a win cannot be recorded yet; false for that.
  bool LetGoOfTheRun(bool won);
  void ShowMoney();
  void PunchMoney(float degrees);

  bool _runEnded = false;
  bool _runOnDisk = false;  // the run's file is this run's
};

}  // namespace odds
