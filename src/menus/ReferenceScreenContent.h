// Lists every word length with its level, points and mult, afresh each time it is shown.
#pragma once

#include "engine/scene/Scene.h"

namespace odds {

class WordLengthInfoUI;

class ReferenceScreenContent : public Component {
 public:
  Ref<Object> contentParent;
  Prefab<WordLengthInfoUI> wordLengthInfoPrefab;

  void PopulateWordLengthInfo();

 protected:
  void OnEnable() override { PopulateWordLengthInfo(); }
};

}  // namespace odds
