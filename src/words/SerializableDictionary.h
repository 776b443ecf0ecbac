// The form in which saved records hold a map: two parallel lists.
#pragma once

#include <stdexcept>
#include <vector>

#include "words/OrderedMap.h"

namespace odds {

template <class TKey, class TValue>
struct SerializableDictionary {
  std::vector<TKey> keys;
  std::vector<TValue> values;

  SerializableDictionary() = default;
  explicit SerializableDictionary(const OrderedMap<TKey, TValue>& map) {
    for (const auto& [key, value] : map) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Surplus values are ignored. Throws std::runtime_error for a damaged record: one that repeats a
  // key or has too few values.
  OrderedMap<TKey, TValue> ToDictionary() const {
    if (values.size() < keys.size()) {
      throw std::runtime_error("A saved dictionary has fewer values than keys.");
    }
    OrderedMap<TKey, TValue> map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!map.emplace(keys[i], values[i]).second) {
        throw std::runtime_error("A saved dictionary repeats a key.");
      }
    }
    return map;
  }

  bool operator==(const SerializableDictionary&) const = default;
};

}  // namespace odds
