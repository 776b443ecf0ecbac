// The fixture of every test that plays the real game. An error in the log fails the test unless it is expected.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "support/Table.h"

namespace odds {

class GameTest : public testing::Test, protected Table {
 protected:
  // An error with this text must have been logged by now; it is then forgiven.
  void ExpectError(std::string_view text) {
    const auto mentions = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    EXPECT_GT(std::erase_if(log.Errors, mentions), 0u) << "No error was logged with: " << text;
  }

  void TearDown() override {
    game.reset();
    EXPECT_THAT(log.Errors, testing::IsEmpty());
  }

  Log::Capture log;
};

// Runs once by mouse and once by touch, after
//   INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Bool(), PlatformName);
class BothPlatformsTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  BothPlatformsTest() { options.Phone = GetParam(); }
};

inline std::string PlatformName(const testing::TestParamInfo<bool>& info) {
  return info.param ? "Phone" : "Desktop";
}

}  // namespace odds
