// A small map that enumerates its pairs in the order their keys were first added, for wherever that
// order reaches the player or a saved file. It reads like std::map but is a vector inside: adding a key
// invalidates references and iterators. Lookups are linear, but for text keys, which can be as many as the
// words of a run and are looked up for every word that the blanks might spell. Keys are not to be changed
// through an iterator.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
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
    if constexpr (kHashed) _index.emplace(key, size() - 1);
    return {end() - 1, true};
  }

  void clear() {
    _pairs.clear();
    if constexpr (kHashed) _index.clear();
  }

  // Equal maps hold the same pairs in the same order.
  bool operator==(const OrderedMap&) const = default;

 private:
  static constexpr bool kHashed = std::is_same_v<K, std::string>;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Index = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

  std::ptrdiff_t IndexOf(const auto& key) const {
    if constexpr (kHashed) {
      const auto found = _index.find(std::string_view(key));
      return static_cast<std::ptrdiff_t>(found == _index.end() ? size() : found->second);
    } else {
      const auto hasKey = [&key](const value_type& pair) { return pair.first == key; };
      return std::ranges::find_if(_pairs, hasKey) - begin();
    }
  }

  auto& ValueAt(auto position) const {
    if (position == end()) throw std::out_of_range("The key is not in the map.");
    return position->second;
  }

  std::vector<value_type> _pairs;
  // Where each text key stands in _pairs.
  [[no_unique_address]] std::conditional_t<kHashed, Index, std::monostate> _index;
};

}  // namespace odds
