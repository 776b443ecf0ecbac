/*
 * Runs a world in an SDL window. Run shows the window and hands control to FrameLoop, which gets
 * its pace from FramePacer, its input from ReadEvents and its screen from Devices. ReadEvents also
 * keeps the screen size up to date and tells the painter when lost pixels call for a repaint.
 * Failures to start SDL or open the window are thrown, while a missing icon or a link that will
 * not open is only logged.
 */
#include "engine/platform/sdl/WindowPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/paint/FrameLoop.h"
#include "engine/platform/paint/Painter.h"
#include "engine/platform/sdl/FontFiles.h"
#include "engine/platform/sdl/InputTranslator.h"
#include "engine/platform/sdl/Png.h"
#include "engine/platform/sdl/Rumbler.h"
#include "engine/platform/sdl/SdlPixels.h"
#include "engine/platform/sdl/Speakers.h"
#include "engine/platform/sdl/WindowSurface.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace odds {
namespace {

constexpr Vec2 kDesktopShape{16, 9};
constexpr Vec2 kPhoneShape{19.5f, 9};
constexpr float kShareOfDisplay = 5.f / 6;
constexpr Vec2Int kSmallestWindow{480, 270};

using Window = Owned<SDL_Window, SDL_DestroyWindow>;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Starts SDL for as long as it lives, so it has to outlive whatever uses SDL.
class VideoSystem {
 public:
  VideoSystem() {
    // Left to choose, SDL settles for a display that nobody can see. Wayland complains without its folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "wayland,x11,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  ~VideoSystem() { SDL_Quit(); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

Window OpenWindow(const WindowSettings& settings) {
  // Stands if SDL cannot tell the display's bounds.
  SDL_Rect display{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &display);
  const Vec2 shape = settings.ForTouch ? kPhoneShape : kDesktopShape;
  // How many units of the shape fit each way. A usable 1920 by 1080 gives 1600 / 16 = 100 and 900
  // / 9 = 100, a window of 1600 by 900; for the phone's shape the width decides at 1600 / 19.5,
  // about 82, which makes 1600 by 738.
  const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / shape;
  const Vec2Int size = glm::round(shape * std::min(room.x, room.y));
  Window window(SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) Fail("Cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  try {
    // The bitmap that ViewOf borrows lives until the end of this statement, by when SDL has copied
    // the icon.
    SDL_SetWindowIcon(window.get(), ViewOf(Png::Load(settings.Icon).Halved()).get());
  } catch (const std::runtime_error& failure) {
    Log::Error("{}", failure.what());
  }
  return window;
}

// Keeps frames to the target rate by sleeping.
class FramePacer final : public FrameLoop::Clock {
 public:
  // The first frame takes no time.
  float AwaitFrame() override {
    if (!_last) {
      _last = Steady::now();
      return 0;
    }
    // A target of 0 or less counts as 1, which keeps the division defined.
    const auto period = Steady::duration(std::chrono::seconds(1)) / std::max(Time::FrameRateTarget(), 1);
    // Time lost in a stall is not made up for with hurried frames.
    _due = std::max(_due + period, Steady::now());
    std::this_thread::sleep_until(_due);
    const Steady::time_point now = Steady::now();
    // The time really passed since the last frame, a late awakening included.
    return std::chrono::duration<float>(now - *std::exchange(_last, now)).count();
  }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point _due;
  std::optional<Steady::time_point> _last;
};

std::filesystem::path TakePath(char* text, std::string_view failure) {
  // Frees SDL's string after the path has copied it.
  const Owned<char, SDL_free> owned(text);
  if (!owned) Fail(failure);
  return text;
}

// A message box is as wide as its longest line, which may be wider than the screen: a long message is broken
// between words. A word longer than a line, such as a path, keeps a line of its own.
std::string BrokenIntoLines(std::string_view text) {
  constexpr size_t kWidth = 64;
  std::string broken;
  size_t lineStart = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    // The count includes the space after the last word: at 60, a word of 4 still fits in 64, and
    // one of 5 moves to a new line.
    if (broken.size() > lineStart && broken.size() - lineStart + word.size() > kWidth) {
      // The space after the previous word becomes the line break.
      broken.back() = '\n';
      lineStart = broken.size();
    }
    broken += word;
    // Words are split at spaces alone, so one may carry line breaks of its own; the count starts
    // again after the last.
    if (const size_t newline = broken.rfind('\n'); newline != std::string::npos && newline >= lineStart) {
      lineStart = newline + 1;
    }
    if (end < text.size()) broken += ' ';
    at = end + 1;
  }
  return broken;
}

// Whether the window's pixels may have been lost, so that the same picture has to be painted again.
bool LosesPixels(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
  }
}

}  // namespace

// The screen that FrameLoop paints on, and the devices behind it. The order of the members
// matters: SDL starts first and quits last, the surface draws in the window, and the painter
// refers to the surface and the fonts.
struct WindowPlatform::Devices final : FrameLoop::Screen {
  explicit Devices(const WindowSettings& settings) : Frame(OpenWindow(settings)), Fonts(settings.AssetFolder) {}

  bool IsHidden() const override {
    return (SDL_GetWindowFlags(Frame.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }
  bool IsShowing() const override { return Paint.IsShowing(); }
  void Repaint() override { Paint.Repaint(); }
  void Show(const DrawList& picture, Painter::Pace pace) override {
    // Without a true from Paint nothing is presented, and the window keeps what it shows.
    if (Paint.Paint(picture, pace)) Surface.Present();
  }

  VideoSystem Video;
  Window Frame;
  WindowSurface Surface{*Frame};
  FontFiles Fonts;
  Painter Paint{Surface, Fonts};
  Speakers Sound;
  Rumbler Haptics;
};

WindowPlatform::WindowPlatform(const WindowSettings& settings)
    : _devices(std::make_unique<Devices>(settings)),
      _forTouch(settings.ForTouch),
      _screenSize(_devices->Surface.Size()) {}

// Defined here, where Devices is a complete type that can be deleted.
WindowPlatform::~WindowPlatform() = default;

void WindowPlatform::Run(World& world) {
  // What the window hears, for the world's input queue.
  class Events final : public FrameLoop::Events {
   public:
    Events(WindowPlatform& platform, World& world)
        : _platform(platform), _translator(world.Inputs(), platform._forTouch) {}
    bool Read() override { return _platform.ReadEvents(_translator); }

   private:
    WindowPlatform& _platform;
    InputTranslator _translator;
  };
  Events events(*this, world);
  FramePacer clock;
  FrameLoop loop(world, *_devices);
  // The window has been hidden since OpenWindow, and appears once the loop is ready to fill it.
  SDL_ShowWindow(_devices->Frame.get());
  loop.Run(clock, events);
}

bool WindowPlatform::ReadEvents(InputTranslator& translator) {
  // Takes in pending resizes first, so that the sizes read below fit the events that follow.
  SDL_PumpEvents();
  _screenSize = _devices->Surface.Size();
  Vec2Int points{};
  SDL_GetWindowSize(_devices->Frame.get(), &points.x, &points.y);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Ends the run; events behind this one are left unread.
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      // The reset made the textures invalid, so what was made on the old device is dropped before
      // the repaint.
      _devices->Surface.ForgetCanvas();
      _devices->Paint.ForgetTextures();
    }
    if (LosesPixels(event)) _devices->Paint.Repaint();
    translator.Translate(event, points, _screenSize);
  }
  return true;
}

std::filesystem::path WindowPlatform::ProgramFolder() {
  return TakePath(SDL_GetBasePath(), "Cannot tell where the program is");
}

void WindowPlatform::ShowError(const std::string& title, const std::string& message) {
  // The box has no parent window, and nothing of the devices is used.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BrokenIntoLines(message).c_str(), nullptr);
}

FontMetrics& WindowPlatform::Fonts() { return _devices->Fonts; }

SoundDevice& WindowPlatform::Sound() { return _devices->Sound; }

void WindowPlatform::PlayHaptic(HapticPreset preset) { _devices->Haptics.Play(preset); }

void WindowPlatform::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace odds
