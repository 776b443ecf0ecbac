// A machine without a window, for tests and tools. It writes down what would have been heard, felt or opened.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/SoundDevice.h"

namespace odds {

class Bitmap;
class DrawList;

class HeadlessPlatform final : public Platform, private SoundDevice {
 public:
  struct PlayedSound {
    ClipRef Clip;
    std::string Group;
    float Pitch;
    bool Looping;
    int Channel;
  };

  explicit HeadlessPlatform(Vec2 screenSize = {1920, 1080}) : Screen(screenSize) {}

  Vec2 Screen;  // in pixels; may change between frames, as a window's size does
  std::vector<PlayedSound> Sounds;
  std::map<std::string, float> Volumes;  // decibels, by mixer group
  std::vector<HapticPreset> Haptics;
  std::vector<std::string> OpenedUrls;

  // "Sounds/Cash" counts all of its numbered variants.
  int TimesPlayed(std::string_view clip) const;
  Bitmap Screenshot(const DrawList& list) const;
  void SaveScreenshot(const DrawList& list, const std::filesystem::path& pngFile) const;

  // The assets of the build that this program belongs to.
  static std::filesystem::path AssetFolder();

  Vec2 ScreenSize() const override { return Screen; }
  FontMetrics& Fonts() override;
  SoundDevice& Sound() override { return *this; }
  void PlayHaptic(HapticPreset preset) override { Haptics.push_back(preset); }
  void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

 private:
  void Play(const SoundRequest& request) override;
  void Stop(int /*channel*/) override {}
  void SetPitch(int /*channel*/, float /*pitch*/) override {}
  void SetLooping(int channel, bool looping) override;
  void SetVolume(std::string_view group, float decibels) override { Volumes[std::string(group)] = decibels; }
};

}  // namespace odds
