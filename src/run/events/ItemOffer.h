// An event that offers one knick-knack for nothing. Its figure shrinks into the real thing when it is taken.
#pragma once

#include <string>
#include <utility>

#include "run/events/QuestionMarkLevel.h"

namespace odds {

class ItemOffer : public QuestionMarkLevel {
 public:
  float ShrunkScale = 0.25f;
  Ref<Object> Figure;
  Ref<Object> StartPos;  // shown
  Ref<Object> EndPos;    // hidden
  Ref<Button> TakeButton;
  Ref<Button> SkipButton;
  bool Accepted = false;

  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 1; }
  void Setup() override;
  Tween Teardown() override;

 protected:
  explicit ItemOffer(std::string itemName) : _itemName(std::move(itemName)) { ShowDuration = 0.65f; }
  void Connect() override;

 private:
  void Take();
  void Grant();

  std::string _itemName;
  Vec2 _figureScale{};
};

class DollOffer : public ItemOffer {
 public:
  DollOffer() : ItemOffer("Faceless Doll") {}
};

class PromiseOffer : public ItemOffer {
 public:
  PromiseOffer() : ItemOffer("Promise") {}
};

}  // namespace odds
