/*
 * Builds the pause page and the settings page under the scene's root and leaves pointers to their
 * overlays in the scene. Resume hides the pause overlay by itself; the other buttons go through
 * GameManager, and nothing here shows a page. The volume and haptics controls are touch areas that
 * carry an engine widget and, on the same object, the component that is handed that widget.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "match/GameManager.h"
#include "presentation/HapticsToggle.h"
#include "presentation/VolumeSlider.h"
#include "run/tutorial/TutorialResetter.h"
#include "scenes/GameScene.h"
#include "scenes/PageKit.h"

namespace odds {

namespace {

constexpr Vec2 kMenuButton{440, 104};
constexpr Vec2 kSliderSize{528, kTouchSize};
constexpr float kKnobSize = 68;
// A knob's centre can go 230 either way before its edge, at 264, meets that of the control. The
// groove is 492 long, so the centres of its round ends, 246 - 16, lie at 230 too, and a knob at
// its limit sits right on one of them.
constexpr Vec2 kGrooveSize{kSliderSize.x - kKnobSize + 32, 32};
constexpr float kControlsLeft = -124;
constexpr Color kGroove = Color::Hex(0xE3CFA4);

ScreenOverlay& AddPausePage(Object& root) {
  // This page has no footer button, so the last button may reach down to -232, past the -150 where
  // a footer would begin.
  const Page page = AddPage(root, "PauseScreen", "Paused", {640, 640});
  // The click handlers outlive `page`, so they get a copy of this pointer.
  ScreenOverlay* overlay = &page.Overlay;
  AddButton(page.Sheet, "ResumeButton", "Resume", {0, 92}, kMenuButton, kGoButton)
      .OnClick.Add(overlay, &ScreenOverlay::Hide);
  AddButton(page.Sheet, "SettingsButton", "Settings", {0, -44}, kMenuButton).OnClick.Add(overlay, [overlay] {
    overlay->Hide();
    GameManager::Instance().OpenSettings();
  });
  AddButton(page.Sheet, "MainMenuButton", "Main Menu", {0, -180}, kMenuButton).OnClick.Add(overlay, [] {
    GameManager::Instance().GoToMainMenu();
  });
  return page.Overlay;
}

// Returns the place for the control. The whole of it takes the pointer, however slim its drawing.
Object& AddSetting(Object& sheet, std::string name, std::string caption, float y, Vec2 size) {
  AddLabel(sheet, name + "Caption", std::move(caption), {-265, y}, {250, 60},
           {.Size = 44, .Tint = Palettes::kInk, .Horizontal = Align::Start});
  // The left edge is what lines the controls up: a slider 528 wide is centred at -124 + 264 = 140.
  // `name` is moved only here, after the caption has used it.
  return AddTouchArea(sheet, std::move(name), {kControlsLeft + size.x / 2, y}, size);
}

void AddVolumeSetting(Object& sheet, const std::string& caption, const char* key, float y) {
  Object& control = AddSetting(sheet, caption + "Slider", caption, y, kSliderSize);
  auto& slider = control.Add<Slider>();
  AddImage(control, "Rim", "UI/Pill", {}, kGrooveSize + 8.f, Palettes::kInk);
  AddImage(control, "Groove", "UI/Pill", {}, kGrooveSize, kGroove);
  slider.Fill = AddImage(control, "Fill", "UI/Pill", {}, kGrooveSize, Palettes::kPoints).Owner();
  slider.Knob = AddImage(control, "Knob", "UI/Circle", {}, Vec2(kKnobSize), Palettes::kInk).Owner();
  AddImage(*slider.Knob, "Face", "UI/Circle", {}, Vec2(kKnobSize - 9), Palettes::kMoney);

  auto& volume = control.Add<VolumeSlider>();
  volume.Slider = slider;
  volume.PreferenceKey = key;
}

void AddHapticsSetting(Object& sheet, float y) {
  Object& control = AddSetting(sheet, "HapticsToggle", "Haptics", y, Vec2(kTouchSize));
  AddImage(control, "Rim", "UI/SmallPanel", {8, 0}, {76, 76}, Palettes::kInk);
  AddImage(control, "Box", "UI/SmallPanel", {8, 0}, {68, 68}, Palettes::kCream);
  auto& toggle = control.Add<Toggle>();
  toggle.Checkmark = AddImage(control, "Checkmark", "UI/Check", {8, 0}, {54, 54}, Palettes::kFelt).Owner();
  control.Add<HapticsToggle>().toggle = toggle;
}

// The tutorial is a run of its own, which Play on the title screen begins.
void AddTutorialSetting(Object& sheet, float y) {
  AddLabel(sheet, "TutorialCaption", "Resetting the tutorial ends this run and starts a new one.", {-170, y},
           {440, 90}, {.Size = 30, .Tint = Palettes::kFadedInk, .Horizontal = Align::Start, .Wraps = true});
  Button& button = AddButton(sheet, "ResetTutorialButton", "Reset tutorial", {235, y}, {310, kTouchSize});
  // Sits on the button's own object, so the handler's reference lasts as long as the button does.
  auto& resetter = button.Owner().Add<TutorialResetter>();
  button.OnClick.Add(&resetter, [&resetter] {
    resetter.ResetTutorial();
    GameManager::Instance().GoToMainMenu();
  });
}

ScreenOverlay& AddSettingsPage(Object& root) {
  // Order 1 puts it above the pause page, which has the default 0.
  const Page page = AddPage(root, "SettingsScreen", "Settings", {920, 800}, /*order=*/1);
  AddVolumeSetting(page.Sheet, "Music", kMusicVolume, 185);
  AddVolumeSetting(page.Sheet, "Effects", kEffectsVolume, 75);
  AddHapticsSetting(page.Sheet, -35);
  AddTutorialSetting(page.Sheet, -155);
  AddFooterButton(page, "BackButton", "Back").OnClick.Add(&page.Overlay, [] {
    GameManager::Instance().CloseSettings();
  });
  return page.Overlay;
}

}  // namespace

void BuildPausePages(GameScene& scene) {
  scene.PauseScreen = &AddPausePage(scene.Root);
  scene.SettingsScreen = &AddSettingsPage(scene.Root);
}

}  // namespace odds
