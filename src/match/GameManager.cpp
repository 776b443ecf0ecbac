#include "match/GameManager.h"

#include <utility>

#include "engine/Numbers.h"
#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "items/DifficultyDB.h"
#include "items/ItemDB.h"
#include "items/TrayDB.h"
#include "match/ConsumableZone.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileGroup.h"
#include "menus/PoolBallReference.h"
#include "menus/YourTiles.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/Transitioner.h"
#include "run/LevelManager.h"
#include "run/MacroSaveManager.h"
#include "run/RecordFile.h"
#include "run/RunHandOver.h"
#include "run/SaveData.h"
#include "run/SaveManager.h"
#include "run/shop/ShopManager.h"
#include "run/tutorial/TutorialManager.h"
#include "words/Letters.h"

namespace odds {
namespace {

constexpr int kFrameRate = 60;
constexpr int kTutorialMoney = 7;

constexpr int kMoneyPunchId = 66362346;
constexpr float kMoneyPunchSeconds = 0.25f;
constexpr float kMoneyPunchScale = 1.05f;
constexpr float kPaymentDegrees = 10;
constexpr float kRefusalDegrees = 15;

// None of these is saved: bosses and held items set them again.
void ResetRunModifiers(MatchManager& match) {
  Letters::ResetCompletely();
  TileGroup::WordLengthMod = 0;
  match.RestrictedWords.clear();
  match.OnWordPlayed.Clear();
  match.AdjectivesDisabled = false;
  match.EnableRandomDiscard(false);
  match.BadWordLength.reset();
  match.DisallowedLetter.reset();
  match.MinWordLength = 0;
}

bool NeedsTutorialMoney() {
  const TutorialManager& tutorial = TutorialManager::Instance();
  return !tutorial.HasSeenTrack(TutorialTrack::Type::AnyTime) ||
         !tutorial.HasSeenTrack(TutorialTrack::Type::OnSawShop);
}

void Restock(ItemShelf& shelf, const std::vector<ItemSaveState>& states) {
  for (const ItemSaveState& state : states) {
    Item* item = ItemDB::Instance().CreateItemFromSaveState(state);
    if (item && &item->GetDestinationZone() == &shelf && !shelf.IsFull()) {
      shelf.AddItem(*item);
      continue;
    }
    Log::Error("Failed to create item from state: {}", state.Name);
    if (item) item->Owner().Destroy();
  }
}

}  // namespace

OrderedMap<int, WordLengthLevel> GameManager::StartingWordLengthLevels() {
  OrderedMap<int, WordLengthLevel> levels;
  for (int length = 1; length <= WordLengthSettings::kLongestWord; ++length) levels[length] = {length, 1};
  return levels;
}

std::optional<int> GameManager::MostPlayedLength() const {
  std::optional<int> favourite;
  for (int most = 0; const auto& [length, count] : WordLengthPlayCount) {
    if (count <= most) continue;
    favourite = length;
    most = count;
  }
  return favourite;
}

void GameManager::ModMoney(int delta) {
  if (delta < 0) EndRoundData.MoneySpent = SaturatingAdd(EndRoundData.MoneySpent, -int64_t{delta});
  const int before = std::exchange(Money, SaturatingAdd(Money, delta));
  MoneyChanged.Raise(before, Money);
  ShowMoney();
  PunchMoney(kPaymentDegrees);
  AudioManager::Instance().RandomSoundEffect(CashSounds);
  HapticManager::Pulse(HapticType::MediumImpact);
}

void GameManager::ShakeMoney() {
  PunchMoney(kRefusalDegrees);
  HapticManager::Pulse(HapticType::Failure);
}

void GameManager::AnyItemGotten(Item& item) {
  if (item.IsSticker) {
    ++EndRoundData.StickersBought;
  } else if (!item.IsConsumable) {
    ++EndRoundData.KnickKnacksBought;
  }
}

void GameManager::StartNewGame() {
  Log::Info("=== Starting New Game ===");
  std::optional<SaveData> run = SaveData::CreateDefault();
  if (!run) return Log::Error("Failed to create default save state!");
  _runOnDisk = SaveManager::Instance().SaveGame(*run);
  InitializeGameState(std::move(*run));
}

void GameManager::InitializeGameState(SaveData state) {  // NOLINT(performance-unnecessary-value-param)
  // The steps below read a copy, because any board activation may bring the game's record up to date.
  CurrentSaveData = std::make_shared<SaveData>(state);
  MatchManager& match = MatchManager::Instance();
  SelectTrayAndTier(state);
  CopyRunState(state);
  ResetRunModifiers(match);
  if (NeedsTutorialMoney()) Money = kTutorialMoney;
  if (LevelManager* levels = LevelManager::TryGetInstance()) levels->ResumeFromSaveData(state);

  LoadItems(state);
  // The saved count already holds the blanks that those items have just added or taken again.
  MaxBlanks = state.MaxBlanks;
  SaveManager::Instance().LoadTiles(state);
  match.IsBankContractSigned = state.IsBankContractSigned;
  match.WordPlayedCount = state.WordPlayedCount.ToDictionary();
  TraySpriteRenderer->Sprite = TrayDB::Instance().Trays.at(CurrentTrayIndex)->Data().InGameImage;
  TutorialManager::Instance().StartFirstTrackIfNotSeen();
}

void GameManager::LoadItems(const SaveData& saveData) {
  Log::Info("=== Loading Items ===");
  PersistentZone::Instance().ClearAllItems();
  ConsumableZone::Instance().ClearAllItems();
  Restock(PersistentZone::Instance(), saveData.PersistentItemStates);
  Restock(ConsumableZone::Instance(), saveData.ConsumableItemStates);
  Log::Info("=== Items Loaded ===");
}

void GameManager::HandleWinGame() {
  if (_runEnded) return;
  if (CurrentSaveData) {
    MacroSaveManager::Instance().MarkCompleted(CurrentSaveData->SelectedTrayName,
                                               CurrentSaveData->SelectedDifficulty);
  }
  EndRun(/*won=*/true);
}

void GameManager::HandleLoseGame() {
  if (!_runEnded) EndRun(/*won=*/false);
}

void GameManager::ShowPauseScreen() {
  PauseScreen->Show();
  HapticManager::Pulse(HapticType::LightImpact);
}

void GameManager::ShowReferenceScreen() {
  PoolBallReference::Instance().Show();
  HapticManager::Pulse(HapticType::LightImpact);
}

void GameManager::ShowBagScreen() {
  YourTiles::Instance().Show();
  HapticManager::Pulse(HapticType::LightImpact);
}

void GameManager::OpenSettings() { SettingsScreen->Show(); }

void GameManager::CloseSettings() {
  SettingsScreen->Hide();
  PauseScreen->Show();
}

void GameManager::Restart() {
  std::optional<SaveData> run = SaveData::CreateDefault();
  if (!run) return Log::Error("Failed to create default save state for restart!");
  // The scene lasts until the frame ends, and must not autosave the old run over the new.
  _runEnded = true;
  // Perhaps there is room now; if not, the new run's file takes over the wins from the old.
  MacroSaveManager::Instance().RecordUnrecorded();
  CurrentSaveData = std::make_shared<SaveData>(std::move(*run));
  // The start-up loads the run's file, which is not this run's if it could not be written.
  if (!SaveManager::Instance().SaveGame(*CurrentSaveData)) RunHandOver::Instance().NewRun = true;
  Scene::Load(Scene::Name());
}

void GameManager::GoToMainMenu() {
  if (_runEnded) SaveManager::DeleteSave();  // perhaps there is room now for the wins that its file kept
  Scene::Load(menuTargetScene);
}

void GameManager::Awake() {
  if (Register()) Time::SetFrameRateTarget(kFrameRate);
}

void GameManager::Start() {
  Log::Info("=== GameManager Start ===");
  if (!SkipSaveLoad) LoadOrCreateRun();
  ShowMoney();
  BagButton->OnClick.Add(this, &GameManager::ShowBagScreen);
  ReferenceButton->OnClick.Add(this, &GameManager::ShowReferenceScreen);
  MenuButton->OnClick.Add(this, &GameManager::ShowPauseScreen);
  Item::AnyItemBought.Add(this, &GameManager::AnyItemGotten);
  Item::AnyItemTaken.Add(this, &GameManager::AnyItemGotten);
  // Last, so that applying the run does not write it.
  if (LevelManager* levels = LevelManager::TryGetInstance()) {
    levels->OnBoardStateActive.Add(this, &GameManager::Autosave);
  }
}

void GameManager::Update() {
  if (Input::Frame().Pressed && !Input::PointerOverInterface()) GroundClicked.Raise();
  if (std::exchange(DebugWin, false)) {
    HandleWinGame();
  } else if (std::exchange(DebugLose, false)) {
    HandleLoseGame();
  }
}

void GameManager::LoadOrCreateRun() {
  TrayDB& trays = TrayDB::Instance();
  RunHandOver* handOver = RunHandOver::TryGetInstance();
  if ((handOver && std::exchange(handOver->NewRun, false)) || !SaveManager::HasExistingSave()) {
    Log::Info("No save found, creating new game");
    if (!trays.CurrentTray()) trays.SetCurrentTrayIndex(0);
    return StartNewGame();
  }
  Log::Info("Loading existing save...");
  if (auto run = SaveManager::Instance().LoadGame()) {
    _runOnDisk = true;
    return InitializeGameState(std::move(*run));
  }

  // The player chose to continue, so whatever the menu was showing is no choice of theirs.
  Log::Error("Failed to load save data, creating new game");
  trays.SetCurrentTrayIndex(0);
  DifficultyDB::Instance().CurrentDifficulty = DifficultyTier::Novice;
  StartNewGame();
}

void GameManager::SelectTrayAndTier(const SaveData& state) {
  const std::string& name = state.SelectedTrayName;
  const std::optional<int> index = TrayDB::Instance().IndexOf(name);
  if (index) {
    TrayDB::Instance().SetCurrentTrayIndex(*index);
  } else {
    if (!name.empty()) Log::Error("[GameManager] Could not find tray with name {}", name);
    Log::Warning("Tray {} not found, defaulting to 0", name);
  }
  CurrentTrayIndex = index.value_or(0);
  DifficultyDB::Instance().CurrentDifficulty = state.SelectedDifficulty;
}

void GameManager::CopyRunState(const SaveData& state) {
  IsTutorialRun = state.IsTutorialRun;
  Money = state.Money;
  BallUseCount = state.BallUseCount;
  WordLengthPlayCount = state.WordLengthPlayCount.ToDictionary();
  WordLengthLevels = state.WordLengthLevels.ToDictionary();
  GuaranteeMostPlayedPoolBall = state.GuaranteeMostPlayedPoolBall;
  EndRoundData = state.EndRoundData;
  MaxBlanks = state.MaxBlanks;
  maxWords = state.MaxWords;
  ShopManager::Instance().NumFreeRerolls = state.NumFreeRerolls;
  ShopManager::Instance().NumFreeRerollsUsed = 0;
}

void GameManager::Autosave() {
  if (!_runEnded && SaveManager::Instance().SaveGame()) _runOnDisk = true;
}

void GameManager::EndRun(bool won) {
  _runEnded = true;
  const bool progressSaved = LetGoOfTheRun(won);
  // Only a win has room for the line.
  EndRound::Instance().Show(EndRoundData, won, progressSaved || !won);
  Transitioner::Instance().ShowEndRound();
  HapticManager::Pulse(won ? HapticType::Success : HapticType::Failure);
}

// The run is over, and its file is let go of. Until the wins are on disk, it is written again to carry them,
// and set aside for the next launch to read. Only a win that nothing else could take keeps the run's file in
// its place: the title screen records the win from it when it can, and Continue plays the last board again, so
// that the run can be won once more. A lost run is never continued: its file is deleted if it cannot be set
// aside, and the wins that waited in it are given up with it.
bool GameManager::LetGoOfTheRun(bool won) {
  if (!CurrentSaveData || MacroSaveManager::Instance().Unrecorded().empty()) {
    SaveManager::DeleteSave();
    return true;
  }
  const bool carried = SaveManager::Instance().SaveGame(*CurrentSaveData);
  if (!carried && !_runOnDisk) {
    // The run's file, if there is one, is another run's, and is left as it is. The next run's file that is
    // written takes the wins on from memory.
    if (won) Log::Warning("The win could not be recorded, and this run has no file to keep it in");
  } else if (won && !carried) {
    Log::Warning("The win could not be recorded, so its run is kept");
  } else if (!SaveManager::SetAsideFinishedRun()) {
    // This run's file is set aside even when it could not be written now: it carries the wins that waited when
    // it was last written. One that stays in its place is kept only for a win.
    if (won) Log::Warning("The won run's file could not be set aside, so its run is kept for the win");
    if (!won) RecordFile::Delete(SaveManager::SavePath());
  }
  return false;
}

void GameManager::ShowMoney() {
  for (Label* label : MoneyTexts) label->Text = std::to_string(Money);
}

void GameManager::PunchMoney(float degrees) {
  KillTweens(kMoneyPunchId, KillMode::Complete);
  for (Label* label : MoneyTexts) {
    PunchRotation(label, degrees, kMoneyPunchSeconds, /*vibrato=*/20).Id(kMoneyPunchId);
    PunchScale(label, kMoneyPunchScale, kMoneyPunchSeconds).Id(kMoneyPunchId);
  }
}

}  // namespace odds
