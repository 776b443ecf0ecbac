/*
 * Answers the game as a real machine would, but records sounds in a list that tests can query and
 * paints a picture only when asked for one. Sounds arrive through the private SoundDevice half,
 * which callers reach by Sound(). Measuring and painting use the same shared fonts, so the layout
 * and the screenshot agree.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <algorithm>

#include "engine/platform/paint/BitmapSurface.h"
#include "engine/platform/paint/Painter.h"
#include "engine/platform/sdl/FontFiles.h"
#include "engine/platform/sdl/Png.h"

namespace odds {
namespace {

// One set serves every launch in the process, so that each character is measured once.
FontFiles& SharedFonts() {
  static FontFiles fonts(HeadlessPlatform::AssetFolder());
  return fonts;
}

}  // namespace

std::filesystem::path HeadlessPlatform::AssetFolder() { return ODDS_ASSET_DIR; }

FontMetrics& HeadlessPlatform::Fonts() { return SharedFonts(); }

// Only digits may follow the name: "Sounds/Cash" counts Cash, Cash1 and Cash12, but not CashOut.
int HeadlessPlatform::TimesPlayed(std::string_view clip) const {
  return static_cast<int>(std::ranges::count_if(Sounds, [clip](const PlayedSound& sound) {
    const std::string& name = sound.Clip->Name;
    return name.starts_with(clip) &&
           name.find_first_not_of("0123456789", clip.size()) == std::string_view::npos;
  }));
}

Bitmap HeadlessPlatform::Screenshot(const DrawList& list) const {
  BitmapSurface surface(Screen);
  Painter(surface, SharedFonts()).Paint(list);
  return surface.Picture();
}

void HeadlessPlatform::SaveScreenshot(const DrawList& list, const std::filesystem::path& pngFile) const {
  // A bare file name has an empty parent, for which there is no folder to make.
  if (pngFile.has_parent_path()) std::filesystem::create_directories(pngFile.parent_path());
  Png::Save(Screenshot(list), pngFile);
}

void HeadlessPlatform::Play(const SoundRequest& request) {
  // The group is copied into a string, since the request only holds a view of it.
  Sounds.push_back({request.Clip, std::string(request.Group), request.Pitch, request.Looping, request.Channel});
}

void HeadlessPlatform::SetLooping(int channel, bool looping) {
  // Searched from the back, so the change falls on the channel's latest sound and earlier records
  // keep what they had. A channel that has played nothing is left alone.
  const auto latest = std::ranges::find(Sounds.rbegin(), Sounds.rend(), channel, &PlayedSound::Channel);
  if (latest != Sounds.rend()) latest->Looping = looping;
}

}  // namespace odds
