// A small map that enumerates its pairs in the order their keys were first added, for wherever that
// order reaches the player or a saved file. It reads like std::map but is a vector inside: lookups
// are linear, and adding or erasing a key invalidates references and iterators.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace odds {

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> pairs) {
    for (const value_type& pair : pairs) insert(pair);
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

  V& operator[](const K& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    if (const iterator found = find(key); found != end()) return {found, false};
    _pairs.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(std::forward<Args>(args)...));
    return {end() - 1, true};
  }

  std::pair<iterator, bool> emplace(const K& key, V value) { return try_emplace(key, std::move(value)); }

  std::pair<iterator, bool> insert(value_type pair) { return try_emplace(pair.first, std::move(pair.second)); }

  // A key that is already there keeps its place.
  std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
    const iterator found = find(key);
    if (found == end()) return try_emplace(key, std::move(value));
    found->second = std::move(value);
    return {found, false};
  }

  iterator erase(const_iterator position) { return _pairs.erase(position); }

  std::size_t erase(const K& key) {
    const iterator found = find(key);
    if (found == end()) return 0;
    _pairs.erase(found);
    return 1;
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
