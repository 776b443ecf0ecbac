// Plain records as JSON text. A record lists its members once, in the order of the file, for both directions:
//
//   void Members(Vector2IntData& point, auto&& member) {
//     member("x", point.x);
//     member("y", point.y);
//   }
//
// That function belongs in the record's own namespace. This header is slow to compile: keep it out of others.
#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "words/SerializableDictionary.h"

namespace odds {

template <class K, class V>
void Members(SerializableDictionary<K, V>& dictionary, auto&& member) {
  member("keys", dictionary.keys);
  member("values", dictionary.values);
}

namespace RecordJson {
namespace Detail {

using Json = nlohmann::ordered_json;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

// Letters and enumerations are stored as their numbers.
template <class T>
constexpr bool kIsCode = std::is_enum_v<T> || std::same_as<T, char>;

Json Parse(std::string_view text);
std::string Print(const Json& json);
Json EncodeFloat(float value);
float DecodeFloat(const Json& json, std::string_view name);
void Expect(bool holds, std::string_view name, std::string_view kind);

template <class T>
Json Encode(T& value) {
  if constexpr (kIsCode<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::same_as<T, float>) {
    return EncodeFloat(value);
  } else if constexpr (std::integral<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (kIsList<T>) {
    Json list = Json::array();
    for (typename T::value_type element : value) list.push_back(Encode(element));
    return list;
  } else {
    Json object = Json::object();
    Members(value, [&](const char* name, auto& member) { object[name] = Encode(member); });
    return object;
  }
}

template <std::integral T>
T DecodeInteger(const Json& json, std::string_view name) {
  const bool fits = json.is_number_unsigned()
                        ? std::in_range<T>(json.get<uint64_t>())
                        : json.is_number_integer() && std::in_range<T>(json.get<int64_t>());
  Expect(fits, name, "a whole number within its range");
  return json.get<T>();
}

template <class T>
void Decode(const Json& json, T& value, std::string_view name) {
  if constexpr (std::same_as<T, bool>) {
    Expect(json.is_boolean(), name, "true or false");
    value = json.get<bool>();
  } else if constexpr (kIsCode<T>) {
    using Code = std::conditional_t<sizeof(T) == 1, int8_t, int>;
    value = static_cast<T>(DecodeInteger<Code>(json, name));
  } else if constexpr (std::integral<T>) {
    value = DecodeInteger<T>(json, name);
  } else if constexpr (std::same_as<T, float>) {
    value = DecodeFloat(json, name);
  } else if constexpr (std::same_as<T, std::string>) {
    Expect(json.is_string(), name, "a text");
    value = json.get<std::string>();
  } else if constexpr (kIsList<T>) {
    Expect(json.is_array(), name, "a list");
    value.clear();
    for (const Json& entry : json) {
      typename T::value_type element{};
      Decode(entry, element, name);
      value.push_back(std::move(element));
    }
  } else {
    Expect(json.is_object(), name, "a record");
    Members(value, [&](const char* memberName, auto& member) {
      const auto found = json.find(memberName);
      if (found != json.end() && !found->is_null()) Decode(*found, member, memberName);
    });
  }
}

}  // namespace Detail

template <class Record>
std::string Write(Record record) {
  return Detail::Print(Detail::Encode(record));
}

// A member that is missing keeps its default. Anything else that does not fit the record throws.
template <class Record>
Record Read(std::string_view text) {
  Record record{};
  Detail::Decode(Detail::Parse(text), record, "The file");
  return record;
}

}  // namespace RecordJson
}  // namespace odds
