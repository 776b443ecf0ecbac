/*
 * Spoils the text of a JSON file in a way picked by dice, and describes what was done. Some ways
 * work on the raw bytes; the others parse the text, so they need valid JSON, and change members
 * that AnyMember finds. Chance enters only through the dice, so the same text and the same rolls
 * give the same damage.
 */
#include "abuse/Damage.h"

#include <fmt/core.h>

#include <array>
#include <climits>
#include <iterator>
#include <nlohmann/json.hpp>

namespace odds {
namespace {

using Json = nlohmann::ordered_json;

int PlaceIn(const auto& list, Dice& dice) { return dice.Below(static_cast<int>(list.size())); }

// Found by a walk down from the top, so that a lone field is hit as often as a list of a hundred tiles.
Json& AnyMember(Json& json, Dice& dice, int stopsEarlyPercent) {
  // The chance to stop is rolled anew at each level, so a high one favours whole branches near the
  // top. A plain value or an empty container ends the walk in any case.
  if (!json.is_structured() || json.empty() || dice.Chance(stopsEarlyPercent)) return json;
  return AnyMember(*std::next(json.begin(), PlaceIn(json, dice)), dice, stopsEarlyPercent);
}

// Makes one to three changes, each to the outcome of the one before. The description is the JSON
// Patch from the sound file to the spoiled one, and is an empty list if nothing changed.
Damage Edit(const std::string& text, Dice& dice, void (*change)(Json&, Dice&)) {
  const Json sound = Json::parse(text);
  Json file = sound;
  for (int count = 1 + dice.Below(3); count > 0; --count) change(file, dice);
  return {file.dump(), Json::diff(sound, file).dump()};
}

void PutWrongType(Json& file, Dice& dice) {
  static const Json values = {nullptr, true,  7,      0.5,           "",           " ",
                              "Joker", "nan", "<b>é", Json::array(), {1, "a", {}}, Json::object()};
  AnyMember(file, dice, 15) = dice.Pick(values);
}

void PutExtremeNumber(Json& file, Dice& dice) {
  static const Json values = {0,       1,       2,         5,          -1,   99,    1'000'000, -1'000'000,
                              INT_MAX, INT_MIN, INT64_MIN, UINT64_MAX, 3e38, -3e38, 1e308,     1e-45};
  // Only a number ends the search. Booleans and numeric texts met on the way are changed as well,
  // so one call can alter several members.
  for (int tries = 0; tries < 10; ++tries) {
    Json& member = AnyMember(file, dice, 0);
    if (member.is_boolean()) member = !member.get<bool>();
    // An item keeps its numbers as text.
    if (member.is_string() && member.dump().find_first_not_of("\"0123456789.") == std::string::npos) {
      // The number goes in as text, 99 as "99", so the member is still a string and the search
      // goes on.
      member = dice.Pick(values).dump();
    }
    if (!member.is_number()) continue;
    member = dice.Pick(values);
    return;
  }
}

void DropOrRepeat(Json& file, Dice& dice) {
  Json& list = AnyMember(file, dice, 30);
  if (!list.is_structured() || list.empty()) return;
  const auto entry = std::next(list.begin(), PlaceIn(list, dice));
  if (list.is_array() && dice.Chance(50)) {
    // Adds one to nine copies at the end. The entry is copied first, as growing the list may move
    // it. An object can only lose an entry, since its keys can't repeat.
    list.insert(list.end(), 1 + dice.Below(9), Json(*entry));
  } else {
    list.erase(entry);
  }
}

Damage CutShort(const std::string& text, Dice& dice) {
  // The length is below the full size, so at least one byte is lost.
  const int length = PlaceIn(text, dice);
  return {text.substr(0, length), fmt::format("cut to {} bytes", length)};
}

Damage FlipBits(std::string text, Dice& dice) {
  std::string description = "flipped at";
  for (int count = 1 + dice.Below(3); count > 0; --count) {
    // Most of a file is indentation, where any flip is the same syntax error.
    const size_t place = text.find_first_not_of(' ', PlaceIn(text, dice));
    // One bit changes, which may leave valid JSON: a 1 with its second bit flipped is a 3. If only
    // spaces follow the place, at() throws.
    text.at(place) ^= static_cast<char>(1 << dice.Below(8));
    description += fmt::format(" {}", place);
  }
  return {text, description};
}

Damage NestDeeply(const std::string& text, Dice& dice) {
  Json file = Json::parse(text);
  // Marks the spot with a string, which is then replaced in the written text, so the nest is never
  // built as a Json value. Depth 5 with brackets gives [[[[[0]]]]].
  AnyMember(file, dice, 15) = "NEST";
  const int depth = dice.Pick(std::array{5, 30, 1'000, 100'000});
  const auto [opening, closing] = dice.Chance(50) ? std::pair("[", ']') : std::pair("{\"a\":", '}');
  std::string nest;
  for (int level = 0; level < depth; ++level) nest += opening;
  nest += '0' + std::string(depth, closing);

  std::string nested = file.dump();
  const std::string_view mark = "\"NEST\"";
  nested.replace(nested.find(mark), mark.size(), nest);
  return {nested, fmt::format("nested {} deep", depth)};
}

}  // namespace

Damage Damage::To(const std::string& text, Dice& dice) {
  switch (dice.Below(8)) {
    case 0: return CutShort(text, dice);
    case 1: return FlipBits(text, dice);
    case 2: return NestDeeply(text, dice);
    case 3: return Edit(text, dice, PutWrongType);
    case 4: return Edit(text, dice, DropOrRepeat);
    // Takes 5, 6 and 7, three of the eight rolls.
    default: return Edit(text, dice, PutExtremeNumber);  // the likeliest to load, and to do harm later
  }
}

}  // namespace odds
