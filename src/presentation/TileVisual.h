// The picture of a letter tile: a face, a letter, its points and the mark of a debuff.
#pragma once

#include <vector>

#include "engine/draw/Label.h"
#include "presentation/DraggableVisual.h"

namespace odds {

class TileVisual : public DraggableVisual {
 public:
  static constexpr const char* kTemplate = "VisualPrefabs/MobileTileVisual";
  static constexpr const char* kLetterPath = "ShakeParent/TiltParent/Letter";
  static constexpr const char* kPointsPath = "ShakeParent/TiltParent/Points";
  static constexpr const char* kDisabledPath = "ShakeParent/TiltParent/Disabled";

  Ref<Label> letterText;
  Ref<Label> pointsText;
  std::vector<Ref<SpriteRenderer>> disabledSprites;

  void SetSortingLayer(const std::string& sortingLayerName) override;

 protected:
  void HandleAwake() override;
  void HandleLift() override { ShiftOrders(kLiftOrder); }
  void HandleDrop() override { ShiftOrders(-kLiftOrder); }

 private:
  void ShiftOrders(int by);
};

}  // namespace odds
