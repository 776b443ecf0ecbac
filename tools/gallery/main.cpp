// Writes a screenshot of every screen of the game, and sheets of its drawings.
#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <span>

#include "drive/Script.h"
#include "engine/platform/Log.h"
#include "gallery/Tour.h"

namespace odds {
namespace {

constexpr const char* kUsage = "usage: gallery [--size WxH] [--phone] [--only CHAPTER]... [FOLDER]";

struct Request {
  // Taken when neither --phone nor --size is given. Otherwise ReadArguments replaces the whole
  // list with one screen.
  std::vector<Driver::Options> Screens{{.ScreenSize = {1920, 1080}},
                                       {.ScreenSize = {1280, 720}},
                                       {.ScreenSize = {1024, 768}},
                                       {.Phone = true, .ScreenSize = {2340, 1080}}};
  std::vector<Tour::Chapter> Chapters;
  std::filesystem::path Folder = ODDS_GALLERY_DIR;
};

Tour::Chapter ChapterNamed(std::string_view name) {
  std::string names;
  for (const Tour::Chapter& chapter : Tour::Chapters()) {
    if (chapter.Name == name) return chapter;
    // Collected during the search, so that the error for an unknown name can list every chapter.
    names += fmt::format(" {}", chapter.Name);
  }
  throw DriveError("The chapters are" + names);
}

Request ReadArguments(std::span<char*> arguments) {
  Request request;
  Driver::Options screen;
  // Starts at 1 to pass over the program's name. An option that lacks its value, such as a final
  // --size, matches no branch above the last and ends in the usage error.
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--phone") {
      screen.Phone = true;
    } else if (argument == "--size" && hasValue) {
      screen.ScreenSize = SizeIn(arguments[++i]);
    } else if (argument == "--only" && hasValue) {
      request.Chapters.push_back(ChapterNamed(arguments[++i]));
    } else if (!argument.starts_with("--")) {
      request.Folder = argument;
    } else {
      throw DriveError(kUsage);
    }
  }
  // Both options describe the same single screen, and a later --size replaces an earlier one.
  if (screen.Phone || screen.ScreenSize != Vec2{}) request.Screens = {screen};
  if (request.Chapters.empty()) request.Chapters.assign(Tour::Chapters().begin(), Tour::Chapters().end());
  return request;
}

// As in 1280x720/shop-Letter-Pack.png.
std::string FileOf(const Driver::Options& screen, std::string_view chapter, std::string_view sight) {
  std::string name = fmt::format("{}{}x{}/{}-{}.png", screen.Phone ? "phone-" : "", screen.ScreenSize.x,
                                 screen.ScreenSize.y, chapter, sight);
  std::ranges::replace(name, ' ', '-');
  return name;
}

void Photograph(const Request& request) {
  // Listens from before the first tour until after the last. A logged error therefore doesn't stop
  // the pictures, but the first one is thrown at the end and makes the program return 1.
  const Log::Capture log(Log::Severity::Error);
  for (const Driver::Options& screen : request.Screens) {
    for (const Tour::Chapter& chapter : request.Chapters) {
      // Each chapter gets a new Tour, so nothing is carried over in its members. The folder is
      // named from the settings that the driver reports, not from the request.
      Tour(screen, [&](Driver& game, const std::string& sight) {
        const std::filesystem::path file = request.Folder / FileOf(game.Settings(), chapter.Name, sight);
        game.Shot(file);
        std::cout << file.string() << std::endl;
      }).Take(chapter);
    }
  }
  if (!log.Errors.empty()) throw DriveError(log.Errors.front());
}

}  // namespace
}  // namespace odds

int main(int count, char** arguments) {
  try {
    odds::Photograph(odds::ReadArguments({arguments, static_cast<size_t>(count)}));
  } catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
  }
}
