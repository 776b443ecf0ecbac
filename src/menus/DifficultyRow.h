// One tier on the difficulty card: locked, open or won, and chosen or not.
#pragma once

#include <string_view>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace odds {

class Image;
class Label;

class DifficultyRow : public Component, public PointerHandler {
 public:
  enum class CompletionState { Locked, Unlocked, Completed };

  bool Selected = false;
  CompletionState Completion = CompletionState::Locked;
  Event<> OnSelected;
  float Duration = 0.2f;
  Ref<Label> Title;
  Ref<Label> Description;  // shows while the row is selected
  Ref<Image> ActiveBackground;
  Ref<Image> StarImage;
  Ref<Image> StarBackground;
  Ref<Image> LockImage;
  Color LockedTextColor;
  Color UnlockedTextColor;

  void SetSelected(bool selected);
  void SetCompletion(CompletionState state);

 protected:
  void Start() override;
  void OnPointerDown() override;

 private:
  void ShakeLock();
};

std::string_view NameOf(DifficultyRow::CompletionState state);

}  // namespace odds
