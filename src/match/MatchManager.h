// The stage in which words are spelled and played. It holds the match's state and the rules that bosses,
// knick-knacks and the tutorial set. Dealer moves the hands, WordScorer scores and MatchKeys reads the keys;
// the word being laid is in MatchField.cpp and the pay in MatchEarnings.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "match/Dealer.h"
#include "match/EarningLineItem.h"
#include "match/Level.h"
#include "words/OrderedMap.h"
#include "words/Singleton.h"

namespace odds {

class BagScreenContent;
class Button;
class ConsumableZone;
class FancyText;
class IBoss;
class Item;
class Label;
class PartsOfSpeech;
class PersistentZone;
class ProgressBar;
class Tile;
class TileGroup;
class TileZone;
struct Definition;
struct TileData;

class MatchManager : public Level, public FirstInstance<MatchManager> {
 public:
  static constexpr char kAnyLetter = ' ';

  Event<> OnMatchStart;
  Event<> OnMatchEnd;  // won
  Event<> OnBeforeNewHand;
  Event<int> OnNewHand;  // with CurrentWords
  Event<const std::string&> OnNewLetterSet;
  Event<> OnBlankPressed;
  Event<> OnScoringStart;
  Event<> OnWordPlayed;  // after every submission, and again when its scoring ends

  // The state of the match.
  uint64_t Score = 0;
  int CurrentWords = 0;
  int CurrentDiscards = 0;
  int CurrentBlanks = 0;
  int TemporaryMult = 0;  // for the next word only
  bool InMatch = false;
  bool DoingTileOperations = false;  // a hand is being dealt or a word scored
  OrderedMap<std::string, int> WordPlayedCount;
  std::shared_ptr<IBoss> CurrentBoss;
  std::string LetterDistribution;

  // The rules in force.
  int MinWordLength = 0;
  std::optional<int> BadWordLength;
  std::optional<char> DisallowedLetter;
  bool AdjectivesDisabled = false;
  bool NounsDisabled = false;
  std::vector<std::string> RestrictedWords;
  bool allWordsAreNouns = false;
  bool WordsRequireBlanks = false;
  bool IsRandomDiscardEnabled = false;
  bool IsBankContractSigned = false;

  // The tutorial's gates.
  bool DisallowBlanks = false;
  bool DisableMatchInteraction = false;
  bool DisableLetterControl = false;
  bool DisableSubmit = false;
  char ForceChooseLetter = kAnyLetter;

  // The scene.
  Ref<TileZone> bag;
  Ref<TileZone> discardZone;
  Ref<TileZone> tray;
  Ref<TileZone> field;
  Ref<PersistentZone> itemZone;
  Ref<ConsumableZone> consumableZone;
  Prefab<Tile> tilePrefab;
  Ref<class ProgressBar> ProgressBar;
  Ref<FancyText> PointsText;
  Ref<FancyText> MultText;
  Ref<Label> wordsRemainingText;
  Ref<Label> BlanksRemainingText;
  Ref<FancyText> BossChallengeText;
  Ref<Object> BossSign;
  Ref<class PartsOfSpeech> PartsOfSpeech;
  Ref<Button> submitButton;
  Ref<Button> backspaceButton;
  Ref<Button> shuffleButton;
  Ref<Button> DrawBlankButton;
  Ref<Button> CollectRewardsButton;
  Ref<BagScreenContent> bagScreenContent;
  Ref<class AudioSource> AudioSource;
  ClipRef drawTileSound = nullptr;
  ClipRef shuffleSound = nullptr;
  ClipRef backspaceSound = nullptr;
  std::vector<ClipRef> ScoreUpdateSounds;

  int numTiles = 7;
  // Scoring pauses shrink from StartDelay to EndDelay over the first MaxWaitInstances of them.
  float StartDelay = 0.35f;
  float EndDelay = 0.1f;
  int MaxWaitInstances = 10;

  uint64_t DebugMult = 1;
  std::vector<Prefab<Item>> testConsumablePrefabs;
  std::vector<Prefab<Item>> testPersistentPrefabs;
  bool DebugClearAllLetters = false;
  bool DebugRunGrant = false;
  std::string DebugLettersToGrant = "a";
  int DebugEnhancementToSet = 0;

  // The course of a match.
  void Setup() override;
  Tween Teardown() override;
  void SubmitWord();
  void DrawNewHand();
  void DealAgain();  // without spending a redraw
  void HandleWinRound();
  std::vector<EarningLineItemData> ComputeRoundRewards() const;

  // The player's moves.
  bool CanMoveTiles() const;
  void OnLetterTileClicked(Tile& tile);
  void DrawBlankTileIfPossible();
  void BackspacePressed();
  void ShuffleTiles();

  // The same moves for effects, which no gate stops.
  void MoveToField(Tile& tile);
  // A plain blank is refunded. Any other tile goes to the tray, if that has room.
  void TakeBack(Tile& tile);
  // Spends one of the match's blanks.
  Tile& AddBlankToField();

  // The word in the field.
  void OnFieldTilesChanged(const std::vector<Ref<Tile>>& tiles);
  void RefreshPreview();
  bool IsTileGroupSubmittable(const TileGroup& word) const;
  bool IsWordSubmittable(std::string_view word) const;
  bool IsWordSubmittable(const Definition& entry) const;
  // Whether a boss's length rule makes such a word score nothing.
  bool IsLengthPunished(int wordLength) const;
  std::string MostPlayedWord() const;

  // The run's tiles.
  Tile& CreateTile(TileData data);  // it waits off stage, in no zone
  void AdoptTile(Tile& tile);       // listens to its taps
  void AddNewTile(Tile& tile);
  void RemoveLastTile();
  std::vector<Tile*> AllTiles() const;  // bag, discard pile, tray and field
  std::vector<Tile*> GetSelectedTiles() const;
  int SelectedCount() const;
  int BaseBlankSelectedCount() const;
  int BagSize() const;
  std::string BoardLetters() const;
  std::string AllLetters() const;

  // Bosses and items.
  void AddTemporaryMult(int amount);
  void ApplyDebuffsToExistingTiles();
  void ClearAllDebuffs();
  void EnableRandomDiscard(bool enabled);
  void DisableBoss();

  // What is shown.
  void UpdatePoints(uint64_t amount, bool animate);
  void UpdateMult(int amount, bool animate);
  void UpdateScore(uint64_t amount, bool animate);
  // Sets the blanks on offer, as at the start of a match. Below zero, none are offered and the rest is owed.
  void UpdateBlanks(int count);
  // Gives or takes blanks. What is taken beyond the last one on offer is owed, and the next blanks given pay
  // it back first: taking blanks and giving them back again never makes or loses one.
  void AddBlanks(int count);
  void UpdateUI();
  void UpdateBagScreen();

  // A released gate leaves each button as the state of the match allows.
  void FocusLetter(char letter);
  void CleanUpFocus() { ForceChooseLetter = kAnyLetter; }
  void SetDisallowBlanks(bool disallow);
  void SetDisableMatchInteraction(bool disable);
  void SetLetterControlButtons(bool enabled);
  void SetPlayButtonEnabled(bool enabled);
  void SetNounsDisabled(bool disabled) { NounsDisabled = disabled; }

 protected:
  void Awake() override { Register(); }
  void Start() override;
  void Update() override;

 private:
  static bool IsRunReady();
  void StockRun();
  void PresentBoss();
  void ClearBossRule();
  void SetBusy(bool busy);
  Routine DealLockedHand();
  Routine PlayWord();
  Routine ConcludeWord();
  void CollectEarnings(int total);

  bool IsVoucherWord(const TileGroup& word) const;
  void ShowPreview(const TileGroup& word);
  void ClearFigures();
  void SetBlankBalance(int balance);
  void ShowBlanks();
  void RefreshButtons();
  void RefreshButtons(const TileGroup& word);

  Dealer _dealer{*this};
  ListenerId _randomDiscard = ListenerId::None;
  int _shownMult = 0;
  int _blanksOwed = 0;
};

}  // namespace odds
