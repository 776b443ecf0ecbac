// The title screen and the selection screen behind it. A new run is handed to the game through the tray and
// difficulty databases, a continued one through its file alone.
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class Button;
class DifficultyNotecard;
class SegmentedControl;
class TraySelector;

class MainMenu : public Component {
 public:
  std::string targetScene = "Main";
  std::string CommunityUrl;  // the button shows when there is one
  float Duration = 0.34f;
  Ref<Button> PlayButton;
  Ref<Button> StartButton;
  Ref<Button> BackToMainButton;
  Ref<Button> CommunityButton;
  // Each carries a canvas group.
  Ref<Object> MainScreen;
  Ref<Object> SelectionScreen;
  Ref<class SegmentedControl> SegmentedControl;
  Ref<class DifficultyNotecard> DifficultyNotecard;
  Ref<class TraySelector> TraySelector;
  Ref<Object> NewRunTitle;  // stands in for the switch when there is nothing to continue
  bool deleteSaveOnStart = false;
  float ScreenWidth = 0;

  // Below zero to the selection screen, else to the title screen.
  void MoveScreen(int direction);
  static bool HasExistingSave();
  static std::filesystem::path SaveFilePath();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static constexpr int kNewRunSegment = 0;
  static constexpr int kContinueSegment = 1;

  void OfferToContinue();
  void OnSelectionChanged(int segment);
  void ShowNewRun();
  void ShowSavedRun();
  void OnPlay();
  void OnStart();
  void GiveUpTheSavedRun();
  void HandOverNewRun();
  void Slide(Object& screen, bool shown);

  Tween _slide;
};

}  // namespace odds
