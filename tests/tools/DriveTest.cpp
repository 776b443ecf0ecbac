/*
 * Runs short driver scripts on a bench of covered, hidden and far-off pieces and compares the
 * resulting text. Outcome builds a new driver for each script, so no run sees what another did.
 * The pieces report through the log, which goes into the same stream as the script's output and
 * its final error, so the text also shows the order of events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "drive/Script.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Label.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Animate.h"

namespace odds {
namespace {

// Says what happens to it. Once it is dragged, the bin slides into view.
class Piece : public Component, public PointerHandler {
  void OnPointerClick() override { Log::Info("clicked at {:.0f}", Position().x); }
  void OnPointerUp() override { Log::Info("let go at {:.0f}", Input::PointerInWorld().x); }
  void OnPointerDrag() override {
    // exchange returns the old flag, so only the first drag event starts the slide. The drop
    // target thus moves while the drag is under way.
    if (!std::exchange(_wasDragged, true)) Move(Scene::Find("Bin"), {15, 5}, 0.3f);
  }

  bool _wasDragged = false;
};

void BuildBench(Object& root) {
  const auto add = [&](const char* name, float x, int priority = 0) -> Object& {
    Object& object = root.AddChild(name, {x, 0});
    object.Add<BoxCollider>().Priority = priority;
    object.Add<Piece>();
    return object;
  };
  // Shares its name with the piece at 5 but lies under the Lid, whose priority is higher, so a
  // gesture by name has to pick the other twin.
  add("Twin Piece", 1);
  add("Twin Piece", 5).Add<Label>().Text = "<b>Two</b>";
  add("Under", 1);
  add("Lid", 1, 1);
  add("Off", 8).SetActive(false);
  add("Parked", 40);
  root.AddChild("Bin", {15, 20});
}

// What the script printed, logged and failed with.
std::string Outcome(const std::string& script, bool phone = false) {
  Driver driver({.Phone = phone}, [](World& world, const LaunchOptions&) {
    world.AddScene("Bench", BuildBench);
    world.RequestScene("Bench");
  });
  std::istringstream input(script);
  std::ostringstream output;
  // Declared after the stream it writes to, so it is gone before that stream is destroyed.
  const Log::Sink sink([&](Log::Severity, std::string_view line) { output << line << '\n'; });
  try {
    RunScript(driver, input, output);
  } catch (const DriveError& error) {
    output << error.what();
  }
  return output.str();
}

TEST(DriveTest, GesturesWorkWithAMouseAndWithAFinger) {
  for (const bool phone : {false, true}) {
    EXPECT_EQ(Outcome("# the first twin is covered\n\nclick \"Twin Piece\"", phone),
              "clicked at 5\nlet go at 5\n");
    // The release is at the Bin's x, and the absence of a "clicked" line shows that a drag does
    // not count as a click.
    EXPECT_EQ(Outcome("drag Lid Bin", phone), "let go at 15\n");
    EXPECT_EQ(Outcome("list", phone), "\"Twin Piece\": Two\n\"Lid\"\n");
  }
}

TEST(DriveTest, AScriptStopsAtWhatAPlayerCouldNotDo) {
  const std::pair<std::string, const char*> cases[] = {
      {"click Nothing", "There is no \"Nothing\""},
      {"click Off", "\"Off\" is hidden"},
      {"hover Parked", "\"Parked\" is hidden"},
      {"hold Under", "\"Under\" is covered by \"Lid\""},
      {"drag Lid Off", "\"Off\" is hidden"},
      {"click Twin Piece", "quotes"},
      {"key Escape", "no key"},
      {"wait soon", "not a number"},
      {"jump", "no such command"},
  };
  for (const auto& [line, complaint] : cases) {
    EXPECT_THAT(Outcome(line + "\nclick Lid"),
                testing::AllOf(testing::StartsWith("line 1"), testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace odds
