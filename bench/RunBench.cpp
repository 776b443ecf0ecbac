// Whole runs. The game scene gets 200 ms to start; a frame 1 ms as a rule and 16 ms at worst; a headless run
// about a second; and the process 120 MB, however many runs it has played.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

#include "autoplay/Player.h"
#include "engine/draw/DrawList.h"
#include "engine/platform/Files.h"
#include "engine/platform/paint/Painter.h"
#include "engine/platform/sdl/FontFiles.h"
#include "run/SaveManager.h"
#include "run/tutorial/TutorialSaveData.h"
#include "support/Table.h"

namespace odds {
namespace {

constexpr double kMegabyte = 1 << 20;

// The processor's time, which leaves out waiting for the disk and for other programs.
double MillisecondsOf(clockid_t clock, const std::function<void()>& work) {
  const auto now = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

double ResidentMegabytes() {
  double all = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> all >> resident;
  return resident * getpagesize() / kMegabyte;
}

// Stands in for the graphics driver, and counts what is asked of it.
struct CountingSurface final : Surface {
  struct CountingTexture final : Texture {
    CountingTexture(CountingSurface& surface, double bytes) : Owner(surface), Bytes(bytes) {
      Owner.TextureBytes += Bytes;
    }
    ~CountingTexture() override { Owner.TextureBytes -= Bytes; }
    void Write(const Bitmap&, Vec2Int) override { ++Owner.Uploads; }

    CountingSurface& Owner;
    double Bytes;
  };

  Vec2Int Size() const override { return {1920, 1080}; }
  std::unique_ptr<Texture> MakeTexture(Vec2Int size) override {
    return std::make_unique<CountingTexture>(*this, sizeof(Pixel) * size.x * size.y);
  }
  void Clear(const Rect& /*area*/) override { DrawCalls = 0; }
  void Draw(const Texture&, std::span<const TexturedQuad>, const Rect&) override { ++DrawCalls; }

  double TextureBytes = 0;
  int Uploads = 0;
  int DrawCalls = 0;  // in the latest frame
};

struct Screen {
  void Draw() { World::Current().Draw(List); }
  void Paint(Painter::Pace pace = Painter::Pace::Complete) { Brush.Paint(List, pace); }

  DrawList List;
  CountingSurface Counts;
  FontFiles Fonts{HeadlessPlatform::AssetFolder()};
  Painter Brush{Counts, Fonts};
};

struct Samples {
  void Report(benchmark::State& state, const std::string& name) const {
    state.counters[name + "_mean"] =
        std::reduce(Values.begin(), Values.end()) / static_cast<double>(Values.size());
    state.counters[name + "_worst"] = std::ranges::max(Values);
  }
  std::vector<double> Values;
};

// One launch, in which the automatic player plays run after run.
struct Sitting {
  Sitting() {
    mallopt(M_MMAP_THRESHOLD, 512 << 10);  // as the executable does
    Files::Replace(TutorialSaveData::SavePath(), TutorialSaveData::CreateDefault().ToJson());
  }

  void PlayRun() {
    Player player(Game, ++Runs, "Starter", DifficultyTier::Novice);
    while (Scene::Name() != "Main" || !(Table::Game().HasRunEnded() || player.HasDeadHand())) {
      try {
        player.Move();
      } catch (const DriveError&) {
        Game.LosePointer();
      }
    }
    Game.Wait(2);
    SaveManager::DeleteSave();
    Table::Game().GoToMainMenu();
    Game.Step();
    Game.Host().Sounds.clear();
    Game.Host().Haptics.clear();
  }

  Driver Game{{}};
  uint64_t Runs = 0;
};

// From the press of Start to the first picture.
void GameSceneStart(benchmark::State& state) {
  Sitting sitting;
  Samples start;
  for (auto _ : state) {
    Screen screen;
    start.Values.push_back(MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID, [&] {
      Scene::Load("Main");
      sitting.Game.Step();
      screen.Draw();
      screen.Paint();
    }));
  }
  start.Report(state, "ms");
}
BENCHMARK(GameSceneStart)->Iterations(10)->Unit(benchmark::kMillisecond);

// A frame is the update and the draw list. Painting is the rest of our work: batching and
// rasterising, to which a wait of at most 5 ms for pictures from other threads may come.
void FramesOfARun(benchmark::State& state) {
  Sitting sitting;
  Screen screen;
  Samples frames;
  Samples painted;
  Samples drawCalls;
  Samples textures;
  Samples memory;
  sitting.Game.AroundFrame = [&](const std::function<void()>& step) {
    const Ref<Object> scene = World::Current().SceneRoot();
    const double frame = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
      step();
      screen.Draw();
    });
    const double paint = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
      screen.Paint(scene ? Painter::Pace::Smooth : Painter::Pace::Complete);
    });
    if (!scene) return;
    frames.Values.push_back(frame);
    painted.Values.push_back(frame + paint);
    drawCalls.Values.push_back(screen.Counts.DrawCalls);
    textures.Values.push_back(screen.Counts.TextureBytes / kMegabyte);
    memory.Values.push_back(ResidentMegabytes() + textures.Values.back());
  };
  for (auto _ : state) sitting.PlayRun();
  frames.Report(state, "frame_ms");
  painted.Report(state, "painted_ms");
  drawCalls.Report(state, "draw_calls");
  textures.Report(state, "texture_MB");
  memory.Report(state, "with_textures_MB");
}
BENCHMARK(FramesOfARun)->Iterations(3)->Unit(benchmark::kSecond);

// Once everything in a waiting match has been seen, nothing more should reach a texture.
void UploadsForUnchangedText(benchmark::State& state) {
  Table table;
  table.StartMatch();
  table.Grant("Anchor");
  table.SetHand("quixotic");
  table.Spell("quit");
  table.game->Hover("Anchor");
  Screen screen;
  table.game->AroundFrame = [&](const std::function<void()>& step) {
    step();
    screen.Draw();
    screen.Paint();
  };
  table.game->Wait(2);
  screen.Counts.Uploads = 0;
  for (auto _ : state) table.game->Step();
  state.counters["uploads"] = screen.Counts.Uploads;
}
BENCHMARK(UploadsForUnchangedText)->Iterations(1200)->Unit(benchmark::kMillisecond);

// The memory is the whole process's, so it means most when this runs alone.
void HundredRuns(benchmark::State& state) {
  Sitting sitting;
  for (auto _ : state) {
    sitting.PlayRun();
    if (sitting.Runs == 10 || sitting.Runs % 50 == 0) {
      state.counters[fmt::format("MB_after_{:03}", sitting.Runs)] = ResidentMegabytes();
    }
  }
}
BENCHMARK(HundredRuns)->Iterations(100)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace odds
