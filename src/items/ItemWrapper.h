// The small panel that a click opens under a held item on desktop, to sell it or to play it.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class BoxCollider;
class Button;
class Item;
class Label;

class ItemWrapper : public Component {
 public:
  Ref<Object> Canvas;
  Ref<Label> CostLabel;
  Ref<Button> SellButton;
  Ref<Button> PlayButton;  // consumables only
  // The item and its panel together: what a tooltip keeps clear of. It takes no pointer.
  Ref<BoxCollider> Outline;

  void SetItem(Item& item);
  void RefreshPrice();
  // Its buttons can be pressed exactly when their actions would go.
  void RefreshButtons();
  void Show();
  void Hide();
  bool IsShown() const;

 protected:
  void LateUpdate() override;

 private:
  Ref<Item> _item;
};

}  // namespace odds
