/*
 * Takes the player from the title screen to the game scene. On start it either offers the saved
 * run or opens a free choice, and the segmented control switches between the two. Pressing start
 * on a saved run leaves its file untouched; a new run gives the file up and writes tray and
 * difficulty to their databases before the scene loads. The tray selector and the notecard hold
 * what is chosen until then.
 */
#include "menus/MainMenu.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "items/DifficultyDB.h"
#include "items/TrayDB.h"
#include "menus/DifficultyNotecard.h"
#include "menus/SegmentedControl.h"
#include "menus/TraySelector.h"
#include "run/RunHandOver.h"
#include "run/SaveData.h"
#include "run/SaveManager.h"
#include "run/tutorial/TutorialManager.h"

namespace odds {

bool MainMenu::HasExistingSave() { return SaveManager::HasExistingSave(); }

std::filesystem::path MainMenu::SaveFilePath() { return SaveManager::SavePath(); }

// The tray selector sizes and places its cards by TrayWidth in its own Start, so the width is set
// here. The selection screen waits one screen width to the left, transparent and deaf to the
// pointer.
void MainMenu::Awake() {
  ScreenWidth = MainScreen->Size.x;
  TraySelector->TrayWidth = ScreenWidth;
  SelectionScreen->SetLocalPosition({-ScreenWidth, SelectionScreen->LocalPosition().y});
  SelectionScreen->Get<CanvasGroup>()->Alpha = 0;
  SelectionScreen->Get<CanvasGroup>()->TakesPointer = false;
}

void MainMenu::Start() {
  // This has to come before the check for a save below, so that the menu opens without an offer to
  // continue.
  if (deleteSaveOnStart) {
    SaveManager::DeleteSave();
    Log::Info("Save file deleted on start (via Inspector checkbox)!");
  }
  PlayButton->OnClick.Add(this, &MainMenu::OnPlay);
  BackToMainButton->OnClick.Add(this, [this] { MoveScreen(+1); });
  StartButton->OnClick.Add(this, &MainMenu::OnStart);
  CommunityButton->OnClick.Add(this, [this] { Platform::Current().OpenUrl(CommunityUrl); });
  CommunityButton->SetActive(!CommunityUrl.empty());

  const bool hasSave = HasExistingSave();
  NewRunTitle->SetActive(!hasSave);
  if (SegmentedControl) SegmentedControl->SetActive(hasSave);
  hasSave ? OfferToContinue() : ShowNewRun();
}

void MainMenu::OfferToContinue() {
  if (!SegmentedControl) return Log::Error("SegmentedControl reference is missing!");
  if (SegmentedControl->Segments.size() < 2) {
    return Log::Error("SegmentedControl needs at least 2 segments (New Run and Continue)!");
  }
  SegmentedControl->SetSegmentEnabled(kContinueSegment, true);
  SegmentedControl->OnSelectionChanged.Add(this, &MainMenu::OnSelectionChanged);
  // Acts as a click on the continue segment. The segment must be enabled first, or the click is
  // ignored, and the handler must be attached first, or the saved run would not be shown.
  SegmentedControl->OnSegmentClicked(kContinueSegment);
}

void MainMenu::OnSelectionChanged(int segment) {
  // Any segment other than the first counts as continuing.
  if (segment == kNewRunSegment) {
    Log::Info("=== New Run Selected ===");
    ShowNewRun();
  } else {
    Log::Info("=== Continue Selected ===");
    ShowSavedRun();
  }
}

void MainMenu::ShowNewRun() {
  DifficultyNotecard->SetModifiable(true, 0);
  TraySelector->SetModifiable(true);
}

void MainMenu::ShowSavedRun() {
  if (const std::optional<SaveData> run = SaveManager::Instance().LoadGame()) {
    Log::Info("[MainMenu] Loading saved difficulty: {}", NameOf(run->SelectedDifficulty));
    // The tray goes first because selecting it raises OnTrayChanged, on which the notecard
    // recomputes its rows and start button. In the other order that would undo what
    // ShowOnlySavedDifficulty forces open.
    TraySelector->SetSelectedTray(run->SelectedTrayName);
    DifficultyNotecard->ShowOnlySavedDifficulty(run->SelectedDifficulty);
  } else {
    // The game will begin a new run in its place, on the first tray.
    TraySelector->SetSelectedIndex(0);
    DifficultyNotecard->SelectLatestRow();
  }
  TraySelector->SetModifiable(false);
}

// Until the tutorial has been started, play skips the selection screen and goes straight into a
// new run on the first tray at Novice.
void MainMenu::OnPlay() {
  if (TutorialManager::HasStartedTutorial()) return MoveScreen(-1);
  GiveUpTheSavedRun();
  DifficultyDB::Instance().CurrentDifficulty = DifficultyTier::Novice;
  TrayDB::Instance().SetCurrentTrayIndex(0);
  Scene::Load(targetScene);
}

void MainMenu::OnStart() {
  // Keeps a second press from handing over another run while the scene loads.
  StartButton->Interactable = false;
  // Without a segmented control there is nothing to continue with, so the run is new. The file is
  // looked for again below, and if it has gone, a new run starts even from the continue segment.
  const bool continues = SegmentedControl && SegmentedControl->SelectedIndex != kNewRunSegment;
  if (!continues || !HasExistingSave()) HandOverNewRun();
  Scene::Load(targetScene);
}

// A file kept for its wins is replaced by the new run's instead.
void MainMenu::GiveUpTheSavedRun() {
  if (!SaveManager::DeleteSave()) RunHandOver::Instance().NewRun = true;
}

// The tier is read from the selected row, so a row clicked after the suggestion takes effect here.
// The tray index already comes from the tray database.
void MainMenu::HandOverNewRun() {
  GiveUpTheSavedRun();
  const DifficultyTier tier = DifficultyNotecard->GetSelectedDifficulty();
  const int trayIndex = TraySelector->SelectedIndex();
  Log::Info("[MainMenu] Starting new game with Tray Index: {}, Difficulty: {}", trayIndex, NameOf(tier));

  TrayDB& trays = TrayDB::Instance();
  DifficultyDB::Instance().CurrentDifficulty = tier;
  trays.SetCurrentTrayIndex(trayIndex);
  Log::Info("[MainMenu] After setting - TrayDB.CurrentTrayIndex: {}, CurrentTray.Name: {}",
            trays.CurrentTrayIndex(), trays.CurrentTray() ? trays.CurrentTray()->Data().Name : "");
}

// Zero counts as the title screen. Both slides are inserted at time 0 of one sequence, so they run
// together, and killing _slide stops both.
void MainMenu::MoveScreen(int direction) {
  _slide.Kill();
  _slide = Sequence();
  Slide(*MainScreen, direction >= 0);
  Slide(*SelectionScreen, direction < 0);
}

// Both screens come and go on the left. Their places are fixed, so that a slide may be interrupted.
void MainMenu::Slide(Object& screen, bool shown) {
  CanvasGroup& group = *screen.Get<CanvasGroup>();
  // Switched at once and not at the end of the fade, so the leaving screen takes no presses while
  // it is still visible.
  group.TakesPointer = shown;
  // At a width of 1920, MoveScreen(-1) sends the title screen to x = -1920 and the selection
  // screen to 0.
  _slide.Insert(0, MoveLocalX(screen, shown ? 0 : -ScreenWidth, Duration));
  _slide.Insert(0, FadeGroup(group, shown ? 1 : 0, Duration));
}

}  // namespace odds
