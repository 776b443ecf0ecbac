// The receipt of a won match, revealed line by line.
#pragma once

#include <string>
#include <vector>

#include "match/EarningLineItem.h"
#include "words/Singleton.h"

namespace odds {

class RoundWinPanel : public Singleton<RoundWinPanel> {
 public:
  int StartSiblingIndex = 3;
  Ref<Label> Title;
  Ref<EarningLineItem> Total;
  Prefab<EarningLineItem> LineItemPrefab;
  Ref<Object> LineItemParent;
  Ref<Object> CompleteButton;  // fades by its canvas group
  Ref<Label> CompleteButtonText;
  std::vector<Ref<EarningLineItem>> LineItems;
  int total = 0;

  bool DebugShow = false;
  bool DebugShowSmall = false;

  void Reset();
  void AddLineItem(int quantity, std::string name, int amount);
  // Starts the reveal.
  void Initialize();

 protected:
  void Update() override;

 private:
  void ShowButton();
  void ShowSample(int lines);

  Tween _reveal;
};

}  // namespace odds
