/*
 * Runs one match from dealing to win or loss. Setup resets the counts, the figures and the boss
 * and deals the first hand; a press on the submit button then starts PlayWord, which has the word
 * scored, and ConcludeWord chooses between a win, a loss and the next hand. Dealing and scoring
 * are routines that span many frames, so SetBusy marks their start and end and refreshes the
 * buttons each time. Score, CurrentWords and the blank balance are the shared state behind these
 * choices.
 */
#include "match/MatchManager.h"

#include "engine/Numbers.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "items/Boss.h"
#include "items/TrayDB.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/PersistentZone.h"
#include "match/ProgressBar.h"
#include "match/TileZone.h"
#include "match/WordScorer.h"
#include "menus/BagScreenContent.h"
#include "presentation/AudioManager.h"
#include "presentation/DraggableVisual.h"
#include "presentation/HapticManager.h"
#include "presentation/Juice/FancyText.h"
#include "run/LevelManager.h"
#include "run/SaveData.h"
#include "words/ExtensionMethods.h"
#include "words/Letters.h"
#include "words/PartsOfSpeech.h"

namespace odds {
namespace {

constexpr int kPointsPunchId = 1001;
constexpr int kMultPunchId = 1002;

// Kills the punch still running under the same id before starting another, so quick updates don't
// turn the label twice at once. Points and mult have separate ids, so neither cuts the other
// short.
void ShowFigure(FancyText& label, const std::string& figure, bool animate, int punchId) {
  label.SetText(figure, animate ? TextEffect::CountUp : TextEffect::None);
  if (!animate) return;
  KillTweens(punchId, KillMode::Complete);
  PunchRotation(label, 5, 0.15f, 20).Id(punchId);
}

std::vector<Tile*> TilesOf(std::initializer_list<const TileZone*> zones) {
  std::vector<Tile*> tiles;
  for (const TileZone* zone : zones) std::ranges::copy(zone->OrderedContents(), std::back_inserter(tiles));
  return tiles;
}

std::string LettersOf(const std::vector<Tile*>& tiles) {
  std::string letters;
  for (const Tile* tile : tiles) letters += tile->Data.Letter;
  return letters;
}

}  // namespace

void MatchManager::Start() {
  submitButton->OnClick.Add(this, &MatchManager::SubmitWord);
  shuffleButton->OnClick.Add(this, &MatchManager::ShuffleTiles);
  DrawBlankButton->OnClick.Add(this, &MatchManager::DrawBlankTileIfPossible);
  backspaceButton->OnClick.Add(this, &MatchManager::BackspacePressed);
  field->TilesChangedEvent.Add(this, &MatchManager::OnFieldTilesChanged);
  // The knick-knacks decide what a blank stands for. Waiting lets a Joker find its new neighbour first.
  itemZone->TilesChangedEvent.Add(this, [this] {
    DelayedCall(this, 0, [this] {
      // Checked when the delayed call runs, not when the shelf changed, since the match or the
      // word may be gone by then.
      if (InMatch && !field->IsEmpty()) RefreshPreview();
    });
  });
  // A blank that comes back, by a tap or a drag, forgets the letter it stood for.
  tray->TilesChangedEvent.Add(this, [](const TileZone::Contents& tiles) {
    for (Tile* tile : tiles) tile->ResetBlankIfNeeded();
  });
}

void MatchManager::Update() {
  // The exchange clears the flag as it reads it, so ticking a debug box acts once and not on every
  // frame.
  if (std::exchange(DebugClearAllLetters, false)) {
    StartRoutine(_dealer.DiscardZone(*field, Dealer::Pace::AtOnce));
    StartRoutine(_dealer.DiscardZone(*tray, Dealer::Pace::AtOnce));
  }
  if (std::exchange(DebugRunGrant, false)) {
    _dealer.Grant(DebugLettersToGrant, static_cast<EnhancementType>(DebugEnhancementToSet));
  }
}

void MatchManager::Setup() {
  if (!IsRunReady()) return;
  // Must come before StockRun, which fills the bag from this distribution.
  LetterDistribution = TrayDB::Instance().CurrentTray()->Data().LetterDistribution;
  // BagSize counts all four zones, so a run that already has tiles keeps them, and the test items
  // aren't added a second time.
  if (BagSize() == 0) StockRun();

  Level::Setup();
  // Old debuffs go before PresentBoss applies the new boss's ability. In the other order, this
  // would wipe any that the ability had just put on tiles.
  ClearAllDebuffs();
  for (Button* button : {submitButton, shuffleButton, DrawBlankButton}) button->SetActive(true);
  // Replaces the whole balance, so blanks still owed from an earlier match are forgotten.
  UpdateBlanks(GameManager::Instance().MaxBlanks);
  ProgressBar->Initialize(0, LevelManager::Instance().RoundTarget());
  PresentBoss();

  ClearFigures();
  UpdateScore(0, /*animate=*/false);
  CurrentDiscards = 0;
  CurrentWords = 0;
  UpdateUI();
  StartRoutine(DealLockedHand());

  InMatch = true;
  OnMatchStart.Raise();
  HapticManager::Pulse(HapticType::MediumImpact);
}

Tween MatchManager::Teardown() { return NoopTween(); }

// Setup returns before changing anything if this fails. The current tray must also be the one
// named in the save, or the run would be stocked with another tray's letters.
bool MatchManager::IsRunReady() {
  const GameManager* game = GameManager::TryGetInstance();
  if (!game || !game->CurrentSaveData) {
    Log::Error("[MatchManager] GameManager not ready!");
    return false;
  }
  const std::string& expected = game->CurrentSaveData->SelectedTrayName;
  const ITray* current = TrayDB::HasInstance() ? TrayDB::Instance().CurrentTray() : nullptr;
  if (!current) {
    Log::Error("[MatchManager] TrayDB or CurrentTray is null! Cannot continue.");
    Log::Error("[MatchManager] Expected tray: {}", expected);
    return false;
  }
  if (current->Data().Name != expected) {
    Log::Error("[MatchManager] Tray mismatch! Expected {} but got {}", expected, current->Data().Name);
    return false;
  }
  return true;
}

void MatchManager::StockRun() {
  _dealer.FillBag(LetterDistribution);
  for (const Prefab<Item>& prefab : testConsumablePrefabs) consumableZone->AddItem(Instantiate(prefab));
  for (const Prefab<Item>& prefab : testPersistentPrefabs) itemZone->AddItem(Instantiate(prefab));
}

// Spends a redraw before dealing. With maxDiscards at 3, it goes ahead at counts 0, 1 and 2 and
// refuses at 3. DealAgain skips these checks and the cost.
void MatchManager::DrawNewHand() {
  if (!CanMoveTiles()) return;
  if (CurrentDiscards >= GameManager::Instance().maxDiscards) {
    return Log::Info("Maximum number of discards reached.");
  }
  ++CurrentDiscards;
  UpdateUI();
  DealAgain();
}

void MatchManager::DealAgain() { StartRoutine(DealLockedHand()); }

Routine MatchManager::DealLockedHand() {
  SetBusy(true);
  // The match stays busy until the whole hand has been dealt, because the routine resumes only
  // then.
  co_await _dealer.NewHand();
  SetBusy(false);
}

// A press ends in one of three ways: the words are used up, the word is played, or it can't be
// played and nothing is spent. OnWordPlayed is raised in each case, so listeners can't take it as
// proof that a word was accepted.
void MatchManager::SubmitWord() {
  if (CurrentWords >= GameManager::Instance().maxWords) {
    Log::Info("Max submissions reached.");
  } else if (const TileGroup word(field->OrderedContents()); CanMoveTiles() && IsTileGroupSubmittable(word)) {
    // A voucher word uses up a submission like any other but stays out of WordPlayedCount, so
    // MostPlayedWord can't return it on that account.
    const bool isCounted = !IsVoucherWord(word);
    if (isCounted) Log::Info("Valid word submitted: {}", word.Word);
    // Counted before PlayWord starts, because ConcludeWord compares this count with maxWords. With
    // four words allowed, the fourth raises it from 3 to 4, and falling short of the target then
    // loses the match.
    ++CurrentWords;
    UpdateUI();
    StartRoutine(PlayWord());
    if (isCounted) ++WordPlayedCount[word.Word];
  }
  OnWordPlayed.Raise();
}

// Stays busy through both the scoring and the conclusion, including the deal of the next hand. The
// second OnWordPlayed is raised while the busy flag is still set. The scorer is a local of the
// routine and so lives across its pauses.
Routine MatchManager::PlayWord() {
  SetBusy(true);
  OnScoringStart.Raise();
  WordScorer scorer(*this);
  co_await scorer.Run();
  co_await ConcludeWord();
  OnWordPlayed.Raise();
  SetBusy(false);
}

Routine MatchManager::ConcludeWord() {
  GameManager& game = GameManager::Instance();
  // Tested before the word limit, so a last word that reaches the target still wins.
  if (Score >= LevelManager::Instance().RoundTarget()) {
    PartsOfSpeech->Clear();
    ClearBossRule();
    // Starts clearing the field without waiting, then clears the tray, so the two empty side by
    // side. Awaiting the handle afterwards holds back the win until the slower one is done.
    const RoutineHandle clearingField = StartRoutine(_dealer.DiscardZone(*field, Dealer::Pace::OneByOne));
    co_await _dealer.DiscardZone(*tray, Dealer::Pace::OneByOne);
    co_await clearingField;
    if (LevelManager::Instance().IsGameWinningRound()) {
      game.HandleWinGame();
    } else {
      HandleWinRound();
    }
  } else if (CurrentWords >= game.maxWords) {
    ClearBossRule();
    game.HandleLoseGame();
  } else {
    // The match goes on: the figures return to zero and a new hand comes without spending a
    // redraw.
    ClearFigures();
    co_await _dealer.NewHand();
  }
}

// The preview sleeps while tiles are dealt or scored, and catches up afterwards.
void MatchManager::SetBusy(bool busy) {
  DoingTileOperations = busy;
  if (InMatch) RefreshPreview();
  RefreshButtons();
}

// On a tie, max_element keeps the first, so the word that comes earlier in the map's order wins.
// With no words played the result is an empty string.
std::string MatchManager::MostPlayedWord() const {
  const auto most =
      std::ranges::max_element(WordPlayedCount, {}, [](const auto& count) { return count.second; });
  return most == WordPlayedCount.end() ? "" : most->first;
}

Tile& MatchManager::CreateTile(TileData data) {
  Tile& tile = Instantiate(tilePrefab);
  tile.Set(std::move(data));
  tile.SetPosition(bag->Position());
  // Snap follows the move, so that it acts on the bag's position and not on the one the tile was
  // created with.
  tile.visual->Snap();
  return tile;
}

// Removes this manager's listener before adding it, so a tile adopted twice still reports each tap
// once.
void MatchManager::AdoptTile(Tile& tile) {
  tile.SelectEvent.Remove(this);
  tile.SelectEvent.Add(this, [this, &tile] { OnLetterTileClicked(tile); });
}

void MatchManager::AddNewTile(Tile& tile) { bag->AddDraggable(tile); }

std::vector<Tile*> MatchManager::AllTiles() const { return TilesOf({bag, discardZone, tray, field}); }

// Counts the tiles of the whole run, not just the bag: 60 in the bag, 10 discarded, 7 in the tray
// and 3 on the field give 80.
int MatchManager::BagSize() const {
  return bag->Count() + discardZone->Count() + tray->Count() + field->Count();
}

std::string MatchManager::BoardLetters() const { return LettersOf(TilesOf({tray, field})); }

std::string MatchManager::AllLetters() const { return LettersOf(AllTiles()); }

void MatchManager::PresentBoss() {
  BossChallengeText->SetText("");
  BossSign->SetActive(CurrentBoss != nullptr);
  if (!CurrentBoss) return ProgressBar->ShowRegularVisuals();

  CurrentBoss->ApplyAbility();
  ProgressBar->ShowBossVisuals();
  DelayedCall(this, 0.25f, [this] {
    // The boss may have been disabled during the quarter second of delay. The check then leaves
    // DisableBoss's message standing.
    if (CurrentBoss) BossChallengeText->SetText(CurrentBoss->Description(), TextEffect::WriteIn);
  });
}

void MatchManager::ClearBossRule() {
  if (CurrentBoss) CurrentBoss->ClearAbility();
}

void MatchManager::DisableBoss() {
  BossChallengeText->SetText("Boss disabled!", TextEffect::WriteIn);
  // Has to run while CurrentBoss is still set, since ClearBossRule does nothing without one.
  ClearBossRule();
  CurrentBoss = nullptr;
  ClearAllDebuffs();
  RefreshPreview();
}

void MatchManager::ApplyDebuffsToExistingTiles() {
  // Reaches only tiles that lie in one of the four zones at this moment; a tile created later is
  // not covered by this call.
  for (Tile* tile : AllTiles()) {
    if (Letters::IsDisabled(tile->Data.Letter)) tile->ApplyDebuff();
  }
}

void MatchManager::ClearAllDebuffs() {
  for (Tile* tile : AllTiles()) tile->ClearDebuff();
}

void MatchManager::EnableRandomDiscard(bool enabled) {
  IsRandomDiscardEnabled = enabled;
  // The previous listener goes first even when enabling, so enabling twice still discards once per
  // new hand.
  OnNewHand.Remove(_randomDiscard);
  if (enabled) _randomDiscard = OnNewHand.Add(this, [this] { StartRoutine(_dealer.DiscardAtRandom()); });
}

// Raises the stored bonus and the figure on screen together. The figure builds on the last mult
// shown, so a shown 4 with 3 added becomes 7. Both sums saturate instead of wrapping round.
void MatchManager::AddTemporaryMult(int amount) {
  TemporaryMult = SaturatingAdd(TemporaryMult, amount);
  UpdateMult(SaturatingAdd(_shownMult, amount), /*animate=*/true);
}

void MatchManager::UpdatePoints(uint64_t amount, bool animate) {
  ShowFigure(*PointsText, std::to_string(amount), animate, kPointsPunchId);
}

void MatchManager::UpdateMult(int amount, bool animate) {
  _shownMult = amount;
  ShowFigure(*MultText, std::to_string(amount), animate, kMultPunchId);
}

void MatchManager::ClearFigures() {
  UpdatePoints(0, /*animate=*/false);
  UpdateMult(0, /*animate=*/false);
  PartsOfSpeech->Clear();
}

// Takes the new total, not an increase. The bar moves either way; the flag decides only whether a
// sound plays.
void MatchManager::UpdateScore(uint64_t amount, bool animate) {
  Score = amount;
  ProgressBar->SetValue(amount);
  if (animate) AudioManager::Instance().RandomSoundEffect(ScoreUpdateSounds);
}

void MatchManager::UpdateBlanks(int count) { SetBlankBalance(count); }

// Works on the signed balance. With 1 on offer, taking 3 gives -2, so none are offered and 2 are
// owed; giving 3 back gives 0 - 2 + 3 = 1 again.
void MatchManager::AddBlanks(int count) { SetBlankBalance(SaturatingAdd(CurrentBlanks - _blanksOwed, count)); }

// At most one of the two fields is above zero, which is why AddBlanks can recover the balance by
// subtracting one from the other.
void MatchManager::SetBlankBalance(int balance) {
  CurrentBlanks = std::max(balance, 0);
  _blanksOwed = std::max(-balance, 0);
  ShowBlanks();
}

void MatchManager::ShowBlanks() {
  BlanksRemainingText->Text = std::to_string(CurrentBlanks);
  // The tutorial's gate switches off the button but leaves the count on show.
  DrawBlankButton->Interactable = CurrentBlanks > 0 && !DisallowBlanks;
}

void MatchManager::UpdateUI() {
  wordsRemainingText->Text = std::to_string(GameManager::Instance().maxWords - CurrentWords);
}

void MatchManager::UpdateBagScreen() {
  if (bagScreenContent && bagScreenContent->IsRunning()) bagScreenContent->UpdateZones();
}

}  // namespace odds
