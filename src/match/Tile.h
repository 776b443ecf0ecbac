// The piece that the player spells with. It owns a TileData and shows it.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/draw/Sprite.h"
#include "match/Draggable.h"
#include "match/TileData.h"
#include "words/OrderedMap.h"

namespace odds {

class Label;
class SpriteRenderer;
// A scoped enum has int as its underlying type by default, so it can be declared here without its
// values.
enum class EnhancementType;

// Data is the truth and the labels and sprites only mirror it. Code that writes to Data directly
// leaves the old picture standing until Set, SetLetter or UpdatePoints refreshes its part.
class Tile : public Draggable {
 public:
  static constexpr const char* kTag = "Tile";

  TileData Data;
  bool ShowTooltip = false;
  OrderedMap<std::string, int> pointBonuses;
  Ref<Label> letterText;
  Ref<Label> pointsText;
  Ref<Object> DisabledEffect;
  // The member bears its type's name, so the type is written with the word class; the plain name
  // would find the member instead.
  Ref<class SpriteRenderer> SpriteRenderer;
  Ref<class SpriteRenderer> ShadowSpriteRenderer;
  Ref<class AudioSource> AudioSource;
  ClipRef SelectTileSound = nullptr;
  ClipRef HoverClip = nullptr;
  int Price = 2;

  void Set(TileData data);
  void SetLetter(char c);
  void ClearLetter();
  // Empties the labels only; Data and the object's name stay as they are.
  void HideLetter();
  // Shows the letter that a blank stands for, without changing Data.
  void PreviewLetter(char c);
  void ResetBlankIfNeeded();
  Color GetLetterColor() const;
  bool IsBaseBlank() const { return Data.IsBaseBlank(); }

  void ApplyDebuff();
  void ClearDebuff();
  void Enhance(EnhancementType type);
  void UpdatePoints();
  void ApplyEnhancement(const std::string& name, int value);

  void PlaySelectSound();
  void ShowMyTooltip();

  Tween Buy(bool charge) override;
  int GetBuyPrice() const override { return Price; }

 protected:
  Prefab<DraggableVisual> GetVisualPrefab() const override;
  Object* GetVisualParent() const override;
  void HandleAwake() override;
  void HandleSelect() override;
  void HandleDeselect() override;
  void HandleMouseEnter() override;
  void HandleMouseExit() override;
  bool CanDrag() const override;

 private:
  void HandleClick();
  void HandleTap();
  void HandleLongPress();
  void ShowLetter(char c);
  void UpdateName();

  // The unenhanced look, taken from the visual in HandleAwake.
  SpriteRef _plainFace = nullptr;
};

// A named bonus to a tile's points.
class TileEnhancement {
 public:
  TileEnhancement(std::string name, int value) : Name(std::move(name)), Value(value) {}

  const std::string Name;
  const int Value;

  void Apply(Tile& tile) const;
};

}  // namespace odds
