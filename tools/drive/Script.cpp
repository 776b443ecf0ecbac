/*
 * Reads a script line by line and plays each command to its end before the next line is read, so
 * what is printed follows the order of the script. Lines become words, and the first word picks
 * the driver's method. The first failure stops the script.
 */
#include "drive/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

namespace odds {
namespace {

using Words = std::vector<std::string>;

constexpr float kLongestWait = 24 * 60 * 60;

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"Return", Key::Return},       {"Space", Key::Space}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
    {"BackQuote", Key::BackQuote}, {"Up", Key::Up},       {"Right", Key::Right},
};

Key KeyNamed(std::string_view name) {
  for (const auto& [known, key] : kKeyNames) {
    if (known == name) return key;
  }
  // Names of one character are looked up as the character itself, so "5" needs no entry in the
  // table.
  if (name.size() == 1 && KeyOfCharacter(name[0])) return *KeyOfCharacter(name[0]);
  throw DriveError(fmt::format("There is no key \"{}\"", name));
}

float SecondsIn(std::string_view text) {
  const auto seconds = NumberIn<float>(text);
  // Written as a negation so that "nan", which from_chars accepts, fails too. The upper limit
  // keeps the count of frames within an int: a day at 60 a second is 5,184,000.
  if (!(seconds >= 0 && seconds <= kLongestWait)) throw DriveError(fmt::format("Cannot wait {} seconds", text));
  return seconds;
}

void PrintList(const Driver& driver, std::ostream& output) {
  for (const auto& [what, text] : driver.List()) {
    output << std::quoted(what->Name) << (text.empty() ? "" : ": ") << text << '\n';
  }
}

Words WordsOf(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  // A # starts a comment only where a word would begin: "a#b" is one word, and a # inside quotes
  // is kept.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
    words.push_back(word);
  return words;
}

void Run(Driver& driver, const Words& words, std::ostream& output) {
  const auto is = [&](std::string_view command, size_t arguments) {
    // The words include the command, so drag needs three. A known command with the wrong count
    // throws here, and any other word gives false and goes on to the next test. The words must not
    // be empty.
    if (words[0] == command && words.size() != arguments + 1) {
      throw DriveError(fmt::format("{} takes {} argument(s); put quotes round spaces", command, arguments));
    }
    return words[0] == command;
  };
  if (is("click", 1)) return driver.Click(words[1]);
  if (is("hover", 1)) return driver.Hover(words[1]);
  if (is("hold", 1)) return driver.Hold(words[1]);
  if (is("drag", 2)) return driver.Drag(words[1], words[2]);
  if (is("type", 1)) return driver.Type(words[1]);
  if (is("key", 1)) return driver.Press(KeyNamed(words[1]));
  if (is("wait", 1)) return driver.Wait(SecondsIn(words[1]));
  if (is("shot", 1)) return driver.Shot(words[1]);
  if (is("list", 0)) return PrintList(driver, output);
  throw DriveError("There is no such command");
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // Blank lines and comments do nothing but are still counted, so the number in an error is
      // that of the line in the script.
      if (const Words words = WordsOf(line); !words.empty()) Run(driver, words, output);
    } catch (const std::runtime_error& error) {
      throw DriveError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace odds
