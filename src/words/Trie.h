// Values keyed letter by letter, in one flat array of nodes. A node's children keep the order in
// which they were first added, which fixes the order of every search and so breaks scoring ties.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace odds {

template <class T>
class TrieNode;

template <class T>
class Trie {
 public:
  // In a pattern, stands for any one character.
  static constexpr char kWildcard = ' ';

  // Adding a word again replaces its value.
  void Add(std::string_view word, T value) {
    if (word == "prowl" || word == "fetcher" || word == "fetch") Log::Info("Adding {}", word);
    (*this)[word] = std::move(value);
  }

  // The word's value, made empty first if the word is new.
  T& operator[](std::string_view word) {
    Index at = kRoot;
    for (char letter : word) at = FindOrAddChild(at, letter);
    if (_nodes[at].value == kNone) {
      _nodes[at].value = static_cast<Index>(_values.size());
      _values.emplace_back();
    }
    return _values[_nodes[at].value];
  }

  void Reserve(std::size_t words) { _values.reserve(words); }
  void ShrinkToFit() {
    _nodes.shrink_to_fit();
    _values.shrink_to_fit();
  }

  TrieNode<T> Root() const { return {*this, kRoot}; }

  // Every value, in the order its word was first added.
  const std::vector<T>& Values() const { return _values; }

  std::optional<TrieNode<T>> FindNode(std::string_view word) const {
    std::optional<TrieNode<T>> node = Root();
    for (std::size_t i = 0; node && i < word.size(); ++i) node = node->Child(word[i]);
    return node;
  }

  // The word's value, or null when the word was never added.
  const T* Search(std::string_view word) const {
    const auto node = FindNode(word);
    return node && node->IsEndOfWord() ? &node->Value() : nullptr;
  }

  bool AnyStartWith(std::string_view prefix) const { return FindNode(prefix).has_value(); }

  // Calls visit(const T&) for each word that fits the pattern, depth first, allocating nothing.
  template <class Visitor>
  void VisitWithWildcard(std::string_view pattern, Visitor&& visit) const {
    VisitBelow(Root(), pattern, visit);
  }

  // The results stay valid until the next word is added.
  std::vector<const T*> FindWithWildcard(std::string_view pattern) const {
    std::vector<const T*> found;
    VisitWithWildcard(pattern, [&found](const T& value) { found.push_back(&value); });
    return found;
  }

 private:
  friend class TrieNode<T>;

  using Index = std::uint32_t;
  static constexpr Index kRoot = 0;
  static constexpr Index kNone = std::numeric_limits<Index>::max();

  struct Links {
    Index firstChild = kNone;
    Index nextSibling = kNone;
    Index value = kNone;
    char letter = '\0';
  };

  Index FindOrAddChild(Index parent, char letter) {
    Index* link = &_nodes[parent].firstChild;
    for (; *link != kNone; link = &_nodes[*link].nextSibling) {
      if (_nodes[*link].letter == letter) return *link;
    }
    const Index child = *link = static_cast<Index>(_nodes.size());
    _nodes.push_back({.letter = letter});
    return child;
  }

  template <class Visitor>
  static void VisitBelow(TrieNode<T> node, std::string_view pattern, Visitor& visit) {
    if (pattern.empty()) {
      if (node.IsEndOfWord()) visit(node.Value());
    } else if (pattern.front() == kWildcard) {
      for (TrieNode<T> child : node.Children()) VisitBelow(child, pattern.substr(1), visit);
    } else if (const auto child = node.Child(pattern.front())) {
      VisitBelow(*child, pattern.substr(1), visit);
    }
  }

  std::vector<Links> _nodes = std::vector<Links>(1);
  std::vector<T> _values;
};

// A place in a trie, for walks of one's own. Cheap to copy; valid while its trie stays where it is.
template <class T>
class TrieNode {
 public:
  // A run of siblings that serves as its own iterator: for (auto child : node.Children()).
  class Siblings {
   public:
    explicit Siblings(TrieNode first) : _node(first) {}

    Siblings begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    TrieNode operator*() const { return _node; }
    void operator++() { _node._index = _node.Links().nextSibling; }
    bool operator==(std::default_sentinel_t) const { return _node._index == Trie<T>::kNone; }

   private:
    TrieNode _node;
  };

  // The character that leads here from the parent.
  char Letter() const { return Links().letter; }
  bool IsEndOfWord() const { return Links().value != Trie<T>::kNone; }
  // Only where a word ends.
  const T& Value() const { return _trie->_values[Links().value]; }

  Siblings Children() const { return Siblings({*_trie, Links().firstChild}); }

  std::optional<TrieNode> Child(char letter) const {
    for (TrieNode child : Children()) {
      if (child.Letter() == letter) return child;
    }
    return std::nullopt;
  }

 private:
  friend class Trie<T>;

  TrieNode(const Trie<T>& trie, Trie<T>::Index index) : _trie(&trie), _index(index) {}

  const auto& Links() const { return _trie->_nodes[_index]; }

  const Trie<T>* _trie;
  Trie<T>::Index _index;
};

}  // namespace odds
