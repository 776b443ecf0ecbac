// The running members of a kind, in the order in which they began to run. One leaves its place empty, and the
// gaps close when the roster is next read: however many leave together, the time grows only with their number.
#pragma once

#include <cstddef>
#include <vector>

namespace odds {

template <class T>
class Roster {
 public:
  // `place` belongs to the member, and must outlive its stay.
  void Join(T& member, size_t& place) {
    if (2 * _gaps > _members.size()) Tidy();
    place = _members.size();
    _members.push_back(&member);
    _places.push_back(&place);
  }
  void Leave(size_t place) {
    _members.at(place) = nullptr;
    _places[place] = nullptr;
    ++_gaps;
  }

  const std::vector<T*>& Members() {
    Tidy();
    return _members;
  }

 private:
  void Tidy() {
    if (_gaps == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < _members.size(); ++i) {
      if (!_members[i]) continue;
      _members[kept] = _members[i];
      _places[kept] = _places[i];
      *_places[kept] = kept;
      ++kept;
    }
    _members.resize(kept);
    _places.resize(kept);
    _gaps = 0;
  }

  std::vector<T*> _members;
  std::vector<size_t*> _places;
  size_t _gaps = 0;
};

}  // namespace odds
