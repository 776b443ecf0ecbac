// A small map that enumerates its pairs in the order their keys were first added, for wherever that
// order reaches the player or a saved file. It reads like std::map but is a vector inside: lookups
// are linear, and adding a key invalidates references and iterators.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace odds {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> pairs) {
    for (const auto& [key, value] : pairs) emplace(key, value);
  }

  iterator begin() { return _pairs.begin(); }
  iterator end() { return _pairs.end(); }
  const_iterator begin() const { return _pairs.begin(); }
  const_iterator end() const { return _pairs.end(); }
  std::size_t size() const { return _pairs.size(); }
  bool empty() const { return _pairs.empty(); }

  // Lookups take anything comparable with a key, so a string_view finds a string.
  iterator find(const auto& key) { return begin() + IndexOf(key); }
  const_iterator find(const auto& key) const { return begin() + IndexOf(key); }
  bool contains(const auto& key) const { return find(key) != end(); }
  V& at(const auto& key) { return ValueAt(find(key)); }
  const V& at(const auto& key) const { return ValueAt(find(key)); }

  V& operator[](const K& key) { return emplace(key, V{}).first->second; }

  // A key that is already there keeps its value and its place.
  std::pair<iterator, bool> emplace(const K& key, V value) {
    if (const auto found = find(key); found != end()) return {found, false};
    _pairs.emplace_back(key, std::move(value));
    return {end() - 1, true};
  }

  void clear() { _pairs.clear(); }

  // Equal maps hold the same pairs in the same order.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::ptrdiff_t IndexOf(const auto& key) const {
    const auto hasKey = [&key](const value_type& pair) { return pair.first == key; };
    return std::ranges::find_if(_pairs, hasKey) - begin();
  }

  auto& ValueAt(auto position) const {
    if (position == end()) throw std::out_of_range("The key is not in the map.");
    return position->second;
  }

  std::vector<value_type> _pairs;
};

}  // namespace odds
