// The real machine: a window, speakers and whatever can rumble. What cannot be done without throws a
// std::runtime_error that a player can understand.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace odds {

class InputTranslator;
class World;

struct WindowSettings {
  std::string Title;
  std::filesystem::path AssetFolder;
  std::filesystem::path Icon;
  bool ForTouch = false;
};

class WindowPlatform final : public Platform {
 public:
  explicit WindowPlatform(const WindowSettings& settings);
  ~WindowPlatform() override;

  // Steps and draws the world until the player closes the window.
  void Run(World& world);

  static std::filesystem::path ProgramFolder();
  // In a box of its own, for a player who started the game from a menu and sees no terminal. It needs no
  // window, and returns once the box is closed, or at once when there is no display to show it on.
  static void ShowError(const std::string& title, const std::string& message);

  Vec2 ScreenSize() const override { return _screenSize; }
  FontMetrics& Fonts() override;
  SoundDevice& Sound() override;
  void PlayHaptic(HapticPreset preset) override;
  void OpenUrl(const std::string& url) override;

 private:
  // False once the window has been closed.
  bool ReadEvents(InputTranslator& translator);

  struct Devices;
  std::unique_ptr<Devices> _devices;
  bool _forTouch;
  Vec2 _screenSize;
};

}  // namespace odds
