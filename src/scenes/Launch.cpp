/*
 * Registers the two scenes by name, creates the managers that last across them, loads the words
 * and then asks for the menu. The scene builders only run when their scene is loaded, and each
 * first clears the static state that the scene before it may have changed. Managers that need
 * sprites, sounds or a banner get them from a fill function as they are added.
 */
#include "scenes/Launch.h"

#include <array>
#include <iterator>

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "items/DifficultyDB.h"
#include "items/TrayDB.h"
#include "match/Draggable.h"
#include "match/TileGroup.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"
#include "presentation/PlatformManager.h"
#include "presentation/SaveNotice.h"
#include "presentation/VolumeSlider.h"
#include "run/MacroSaveManager.h"
#include "run/RunHandOver.h"
#include "run/SaveManager.h"
#include "run/tutorial/TutorialSaveData.h"
#include "run/tutorial/TutorialStarted.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"
#include "scenes/MenuScene.h"
#include "words/Letters.h"
#include "words/WordValidator.h"

namespace odds {
namespace {

// What the last scene may have left behind: a run can be quit under a boss or in the middle of a lesson.
void ResetStatics() {
  Letters::ResetCompletely();
  TileGroup::WordLengthMod = 0;
  Draggable::GlobalDragDisable = false;
}

// Each of these keeps itself across scenes as it wakes.
template <class Manager>
void AddLasting(const std::function<void(Manager&)>& fill = [](Manager&) {}) {
  // There is no parent, so the object belongs to no scene's root. Manager cannot be deduced from a
  // lambda, so callers name it.
  Scene::Build(nullptr, [&](Object& object) {
    object.Name = SimpleTypeName<Manager>();
    fill(object.Add<Manager>());
  });
}

void FillAudio(AudioManager& audio) {
  audio.BackgroundMusic = Resources::Clip("Sounds/Music");
  audio.MusicSource = audio.Owner().AddChild("Music").Add<AudioSource>();
  audio.MusicSource->MixerGroup = kMusicVolume;
  audio.EffectsSource = AddEffectsSource(audio.Owner().AddChild("Effects"));
}

void FillTrays(TrayDB& trays) {
  trays.StarterSprite = Art("Trays/Starter");
  trays.VoltSprite = Art("Trays/Volt");
  trays.CheckerboardSprite = Art("Trays/Checkerboard");
  trays.InGameStarterSprite = Art("Trays/StarterInGame");
  trays.InGameVoltSprite = Art("Trays/VoltInGame");
  trays.InGameCheckerboardSprite = Art("Trays/CheckerboardInGame");
}

// Along the top, over the knick-knacks rather than any button, and over every page.
void FillSaveNotice(SaveNotice& notice) {
  // The order within the pages' layer, set high to lie over the overlays there.
  constexpr int kOverThePages = 100;
  Object& canvas = AddCanvas(notice.Owner(), "SaveNoticeCanvas", Layers::kPages, kOverThePages);
  Object& banner = AddBox(canvas, "SaveNotice", OnCanvas(960, 60), {1040, 84});
  AddShadow(banner, {}, banner.Size);
  AddImage(banner, "Pill", "UI/Pill", {}, banner.Size, Palettes::kDanger).BlocksPointer = true;
  notice.Text = AddLabel(banner, "Text", SaveNotice::LineFor(Files::Fault::Unknown), {},
                         banner.Size - Vec2(64, 0), {.Size = 40, .Tint = Palettes::kIvory});
  notice.Banner = banner.Add<CanvasGroup>();
  // The whole banner is the button, so a tap anywhere on it dismisses the notice. The captured
  // reference holds because the banner hangs under the notice's own object.
  MakeClickable(banner).OnClick.Add(&notice, [&notice] { notice.Dismiss(); });
}

}  // namespace

void Launch(World& world, const LaunchOptions& options) {
  // Comes first, since the save notice built below already names a layer.
  world.SortingLayers.assign(std::begin(Layers::kAll), std::end(Layers::kAll));
  // The options are copied into the builder, which runs after Launch has returned and its
  // reference may be gone.
  world.AddScene("MainMenu", [options](Object& root) {
    ResetStatics();
    BuildMenuScene(root, options);
  });
  world.AddScene("Main", [options](Object& root) {
    ResetStatics();
    BuildGameScene(root, options.Phone);
  });

  AddLasting<PlatformManager>([&](PlatformManager& platform) {
    using enum PlatformManager::Platform;
    platform.CurrentPlatform = options.Phone ? Mobile : Desktop;
  });
  // The saved volumes are in place before the audio manager and its music source exist.
  for (const char* group : {kMusicVolume, kEffectsVolume}) VolumeSlider::ApplySavedVolume(group);
  AddLasting<AudioManager>(FillAudio);
  AddLasting<HapticManager>();
  AddLasting<DifficultyDB>();
  AddLasting<TrayDB>(FillTrays);
  AddLasting<MacroSaveManager>();
  AddLasting<TutorialStarted>();
  AddLasting<RunHandOver>();
  AddLasting<SaveNotice>(FillSaveNotice);
  WordValidator::LoadWords();
  Scene::Load("MainMenu");
}

std::span<const std::string_view> DataFiles() {
  // Static, so that the returned span stays valid.
  static constexpr std::array kFiles{SaveManager::kFileName, MacroSaveData::kFileName,
                                     TutorialSaveData::kFileName, Preferences::kFileName};
  return kFiles;
}

}  // namespace odds
