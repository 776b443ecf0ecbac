// The half of the tutorial manager that remembers which tracks are done and decides when the others start.
#include <exception>
#include <filesystem>
#include <utility>

#include "engine/Numbers.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "items/Item.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "run/LevelManager.h"
#include "run/MacroSaveManager.h"
#include "run/RecordFile.h"
#include "run/SaveData.h"
#include "run/SaveManager.h"
#include "run/shop/ShopManager.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStarted.h"

namespace odds {

using Trigger = TutorialTrack::Type;

namespace {

namespace fs = std::filesystem;

void RememberStarted(bool started) {
  if (TutorialStarted* memory = TutorialStarted::TryGetInstance()) {
    memory->Seen = started;
    memory->Forgotten = !started;
  }
}

bool Occupied(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Anything under the file's name shows that the tutorial was begun, even a link that leads nowhere. Such a link
// is read as no file at all, and the log says so once a launch.
bool FileIsThere() {
  const fs::path path = TutorialSaveData::SavePath();
  if (!Occupied(path)) return false;
  std::error_code fault;
  if (fs::exists(fs::status(path, fault))) return true;
  TutorialStarted* memory = TutorialStarted::TryGetInstance();
  if (!memory || !std::exchange(memory->ToldWhyUnreadable, true)) {
    Log::Warning("{} cannot be read, as it is a link that leads nowhere ({}); the tutorial counts as begun",
                 path.string(), fault ? fault.message() : "no such file");
  }
  return true;
}

bool IsTutorialRunFile(const fs::path& path) {
  try {
    return SaveData::FromJson(Files::Read(path)).IsTutorialRun;
  } catch (const std::exception&) {
    return false;
  }
}

// Without its file, the data folder can still show a player who has begun the tutorial: by a run that is not
// the tutorial's, by any progress across runs, or by a set-aside tutorial file.
bool FolderShowsABegunPlayer() {
  const fs::path run = SaveManager::SavePath();
  if (Occupied(run) && !IsTutorialRunFile(run)) return true;
  const fs::path progress = MacroSaveData::SavePath();
  if (Occupied(progress) || Occupied(Files::PlaceAside(progress))) return true;
  const MacroSaveManager* wins = MacroSaveManager::TryGetInstance();
  if (wins && !wins->Unrecorded().empty()) return true;
  return Occupied(Files::PlaceAside(TutorialSaveData::SavePath()));
}

}  // namespace

bool TutorialManager::HasStartedTutorial() {
  TutorialStarted* memory = TutorialStarted::TryGetInstance();
  const bool begun = FileIsThere() || (memory && memory->Seen) ||
                     (!(memory && memory->Forgotten) && FolderShowsABegunPlayer());
  if (memory) memory->Seen = begun;
  return begun;
}

void TutorialManager::WipeTutorialProgress() {
  RecordFile::Delete(TutorialSaveData::SavePath());
  RememberStarted(false);
}

void TutorialManager::LoadTutorialProgress() {
  const bool hadFile = HasStartedTutorial();
  const bool loaded = RecordFile::Read(
      TutorialSaveData::SavePath(), "Error loading tutorial progress: ", [this](const std::string& text) {
        _saveData = TutorialSaveData::FromJson(text);
        const auto completed = _saveData.CompletedTutorials.ToDictionary();
        for (TutorialTrack* track : Tracks) {
          const auto entry = completed.find(track->Owner().Name);
          if (entry == completed.end()) continue;
          Log::Info("Loaded tutorial progress for {}: {}", entry->first, TrueFalse(entry->second));
          track->Completed = entry->second;
        }
      });
  if (!loaded) _saveData = TutorialSaveData::CreateDefault();
  // A damaged file has been moved aside, or was never there for a player who has begun. Without a new one the
  // next launch would have only the rest of the data folder to tell.
  if (hadFile && !Files::Exists(TutorialSaveData::SavePath())) SaveTutorialProgress();
}

void TutorialManager::SaveTutorialProgress() {
  OrderedMap<std::string, bool> completed;
  for (const TutorialTrack* track : Tracks) completed[track->Owner().Name] = track->Completed;
  _saveData.CompletedTutorials = SerializableDictionary(completed);

  // A track has ended, so the tutorial has begun even if the file cannot be written.
  RememberStarted(true);
  const std::filesystem::path path = TutorialSaveData::SavePath();
  const auto toJson = [this] { return _saveData.ToJson(); };
  if (RecordFile::Write(path, "Error saving tutorial progress: ", toJson) != Files::Outcome::Failed) {
    Log::Info("Tutorial progress saved to: {}", path.string());
  }
}

void TutorialManager::ResetTutorials() {
  for (TutorialTrack* track : Tracks) track->Completed = false;
  SaveTutorialProgress();
  Log::Info("All tutorials have been reset!");
}

bool TutorialManager::HasSeenTrack(Trigger type) const {
  const auto isSeen = [type](const TutorialTrack* track) { return track->type == type && track->Completed; };
  return !GameManager::Instance().IsTutorialRun || std::ranges::any_of(Tracks, isSeen);
}

// Only while its track runs: a hand dealt later should not look rigged.
std::string TutorialManager::ForceWord() const {
  return IsActive && _currentTrack ? _currentTrack->ForceWord : "";
}

void TutorialManager::Start() {
  MatchManager::Instance().OnNewHand.Add(this, &TutorialManager::OnNewHand);
  MatchManager::Instance().OnBeforeNewHand.Add(this, &TutorialManager::OnBeforeNewHand);
  ShopManager::Instance().OnShopOpened.Add(this, &TutorialManager::OnShopSeen);
  LevelManager::Instance().OnBoardStateActive.Add(this, &TutorialManager::OnBoardSeen);
}

void TutorialManager::StartFirstTrackIfNotSeen() {
  if (HasSeenTrack(Trigger::AnyTime) || Tracks.empty()) return Teardown();
  if (LevelManager::Instance().Distance() == 0) return Setup(*Tracks.front());

  // The progress was lost in the middle of the run. The lessons are written for a run's opening, and would
  // ask for what can no longer be done.
  for (TutorialTrack* track : Tracks) track->Completed = true;
  SaveTutorialProgress();
  Teardown();
}

TutorialTrack* TutorialManager::FirstUnseen(Trigger type) const {
  const auto isUnseen = [type](const TutorialTrack* track) { return track->type == type && !track->Completed; };
  const auto found = std::ranges::find_if(Tracks, isUnseen);
  return found == Tracks.end() ? nullptr : found->Get();
}

bool TutorialManager::StartTrack(Trigger type) {
  TutorialTrack* track = IsActive ? nullptr : FirstUnseen(type);
  if (track) Setup(*track);
  return track != nullptr;
}

void TutorialManager::OnNewHand(int wordsPlayed) {
  if (wordsPlayed == 0 || StartTrack(Trigger::OnNewHand)) return;
  if (!ConsumableZone::Instance().IsEmpty()) StartTrack(Trigger::OnHasSticker);
}

void TutorialManager::OnBeforeNewHand() {
  const auto isCrown = [](const Item& item) { return item.Name == "Crown"; };
  if (ConsumableZone::Instance().FindSpecificTile(isCrown)) StartTrack(Trigger::OnBeforeNewHand);
}

void TutorialManager::OnShopSeen() {
  if (!StartTrack(Trigger::OnSawShop)) StartTrack(Trigger::OnSawPoolBallPack);
}

void TutorialManager::OnBoardSeen() {
  if (!StartTrack(Trigger::OnSawBoard) && LevelManager::Instance().Distance() > 1)
    StartTrack(Trigger::OnSawBoard2);
}

void TutorialManager::OnTrackCompleted(const TutorialTrack& track) {
  if (track.type == Trigger::OnSawPoolBallPack) StartTrack(Trigger::OnSawRerollStep);
}

void TutorialManager::MaybeNextTrack() {
  if (TutorialTrack* next = FirstUnseen(Trigger::AnyTime)) Setup(*next);
}

void TutorialManager::FinishTrack() {
  Teardown();
  _currentTrack->Completed = true;
  OnTrackCompleted(*_currentTrack);
  SaveTutorialProgress();
  MaybeNextTrack();
}

}  // namespace odds
