// The panel that explains whatever the player points at. It sits beside that thing, towards the middle of the
// screen, and follows it. TooltipManager is its front.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "items/RarityLevel.h"

namespace odds {

class BoxCollider;
class Canvas;
class Edition;
class Enhancement;
class Image;
class Label;

class Tooltip : public Component {
 public:
  enum class Placement { Top, Bottom, Left, Right };

  // Read while it is being shown, and not kept.
  struct Contents {
    std::string Title;
    std::string Body;
    std::string Type;
    std::optional<RarityLevel> Rarity;
    const odds::Edition* Edition = nullptr;
    const odds::Enhancement* Enhancement = nullptr;
  };

  struct TextHighlightRule {
    const char* pattern;
    const char* replacement;
  };
  static const std::span<const TextHighlightRule> HighlightRules;

  Ref<Label> tooltipTitleText;
  Ref<Label> tooltipBodyText;
  Ref<Image> BorderImage;

  Ref<Object> TypeObject;
  Ref<Label> TypeText;
  Ref<Image> TypeBackground;

  Ref<Object> RarityObject;
  Ref<Label> RarityText;
  Ref<Image> RarityBackground;

  Ref<Object> EditionObject;
  Ref<Label> EditionText;
  Ref<Label> EditionDescriptionText;
  Ref<Image> EditionBackground;

  Ref<Object> EnhancementObject;
  Ref<Label> EnhancementText;
  Ref<Label> EnhancementDescriptionText;
  Ref<Label> EnhancementDescriptionText2;

  Ref<Canvas> parentCanvas;
  Ref<Object> rectTransform;
  Ref<BoxCollider> itemCollider;
  Placement currentPlacement = Placement::Top;
  float screenEdgePadding = 10;  // pixels

  // Colours the score terms and the names of enhancements.
  static std::string Highlighted(std::string text);

  // It takes the side asked for unless it would cover one of `neighbours` there; then the other side, and then
  // the two sides across, and failing all, the side that covers least of them.
  void ShowTooltip(const Contents& contents, BoxCollider& collider, Placement placement,
                   std::vector<Ref<BoxCollider>> neighbours = {});
  void HideTooltip();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ShowBadges(const Contents& contents);
  void ShowEdition(const Edition* edition);
  void ShowEnhancement(const Contents& contents);
  void Place();
  Vec2 PlaceAt(Placement side) const;

  std::vector<Ref<BoxCollider>> _neighbours;
};

}  // namespace odds
