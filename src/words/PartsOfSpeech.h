// The strip of badges that says what kind of word lies in the field.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "words/PartOfSpeech.h"

namespace odds {

class PartsOfSpeech : public Component {
 public:
  Prefab<Object> nounPrefab;
  Prefab<Object> verbPrefab;
  Prefab<Object> adjectivePrefab;
  Prefab<Object> adverbPrefab;
  Prefab<Object> prepositionPrefab;
  Prefab<Object> slangPrefab;
  Prefab<Object> abbreviationPrefab;

  // One badge for each part, in the order in which they first appear.
  void Set(const std::vector<PartOfSpeech>& parts);
  void Clear() { Owner().DestroyChildrenNow(); }
  // Empty for a part that has no badge.
  Prefab<Object> GetPrefabForPartOfSpeech(PartOfSpeech part) const;

 protected:
  void Start() override { Clear(); }
};

}  // namespace odds
