/*
 * Builds a card and a dot for each tray, and slides the strip of cards so that the current one is
 * in view. The index is not stored here but read from the tray database, so a change is written
 * there first and the visuals follow from it. The arrows go through Browse, which checks the range
 * and asks the notecard for a new suggestion. Selection from code skips both, and its cards change
 * without a fade.
 */
#include "menus/TraySelector.h"

#include "engine/ui/Button.h"
#include "items/TrayDB.h"
#include "menus/DifficultyNotecard.h"
#include "menus/SelectorCircle.h"
#include "menus/TrayObject.h"
#include "run/MacroSaveManager.h"

namespace odds {
namespace {

// Marks the strip's slide, so that a new one can stop the one before.
constexpr int kStripTweenId = 235231;

int TrayCount() { return static_cast<int>(TrayDB::Instance().Trays.size()); }

// Adds a canvas group on first use, so a card prefab need not carry one.
CanvasGroup& GroupOf(const Component& component) {
  auto* group = component.Owner().Get<CanvasGroup>();
  return group ? *group : component.Owner().Add<CanvasGroup>();
}

}  // namespace

void TraySelector::Start() {
  Initialize();
  LeftButton->OnClick.Add(this, &TraySelector::HandleLeftButton);
  RightButton->OnClick.Add(this, &TraySelector::HandleRightButton);
}

// Starts from empty lists and parents so that card, dot and tray share the same index. The cards
// begin transparent, and the last call makes the current one visible.
void TraySelector::Initialize() {
  TrayParent->DestroyChildrenNow();
  CircleParent->DestroyChildrenNow();
  TrayObjects.clear();
  Circles.clear();
  for (int i = 0; i < TrayCount(); ++i) {
    TrayObject& card = Instantiate(TrayObjectPrefab, TrayParent);
    card.SetWidth(TrayWidth);
    card.SetLocalPosition({TrayWidth * static_cast<float>(i), 0});
    GroupOf(card).Alpha = 0;
    TrayObjects.emplace_back(card);
    Circles.emplace_back(Instantiate(CirclePrefab, CircleParent));
  }
  TrayParent->Size.x = TrayWidth * static_cast<float>(TrayCount());
  RefreshUnlockStates();
  MoveTrayParent();
  DoAnimations(/*instant=*/true);
}

int TraySelector::SelectedIndex() const { return TrayDB::Instance().CurrentTrayIndex(); }

void TraySelector::SetSelectedIndex(int index) { Select(index, /*instant=*/true); }

void TraySelector::SetSelectedTray(std::string_view trayName) {
  SetSelectedIndex(TrayDB::Instance().IndexOf(trayName).value_or(0));
}

void TraySelector::SetModifiable(bool modifiable) {
  Modifiable = modifiable;
  _arrowFade.Kill();
  _arrowFade = Sequence();
  for (const Button* arrow : {LeftButton, RightButton}) {
    // Starts the fade from nothing, even if the arrows were fully visible before.
    if (modifiable) GroupOf(*arrow).Alpha = 0;
    _arrowFade.Insert(0, FadeGroup(GroupOf(*arrow), modifiable ? 1 : 0, Duration));
  }
  // Arrows that fade in must be active from the start, while those that fade out are hidden only
  // once the fade is over.
  if (modifiable) {
    UpdateArrowButtonsVisibility();
  } else {
    _arrowFade.OnComplete(this, [this] { UpdateArrowButtonsVisibility(); });
  }
}

void TraySelector::RefreshUnlockStates() {
  // Bounded by the cards as well, since this can be called before Initialize has built them.
  for (int i = 0; i < TrayCount() && i < std::ssize(TrayObjects); ++i) {
    const TrayData& tray = TrayDB::Instance().Trays[i]->Data();
    TrayObjects[i]->SetData(tray, !MacroSaveManager::Instance().IsTrayUnlocked(tray.Name));
  }
  UpdateArrowButtonsVisibility();
}

void TraySelector::Browse(int direction) {
  const int index = SelectedIndex() + direction;
  // An arrow that is fading out can still be pressed.
  if (!Modifiable || index < 0 || index >= TrayCount()) return;
  Select(index, /*instant=*/false);
  // Comes after Select, which has raised OnTrayChanged, so the suggestion is made for the new
  // tray. A locked tray can be browsed to, and then no row is selected.
  if (auto* notecard = Scene::FindFirst<DifficultyNotecard>()) notecard->SelectLatestRow();
}

// The database is written first because the steps below read SelectedIndex. The index is not
// checked here, so callers must pass a valid one.
void TraySelector::Select(int index, bool instant) {
  TrayDB::Instance().SetCurrentTrayIndex(index);
  MoveTrayParent();
  DoAnimations(instant);
  UpdateArrowButtonsVisibility();
  OnTrayChanged.Raise(index);
}

void TraySelector::MoveTrayParent() {
  KillTweens(kStripTweenId);
  // With cards 1000 wide, tray 2 sits at x = 2000 and the strip moves to -2000 to show it. This
  // slide takes Duration even when the cards change instantly.
  MoveLocalX(TrayParent, -TrayWidth * static_cast<float>(SelectedIndex()), Duration).Id(kStripTweenId);
}

void TraySelector::DoAnimations(bool instant) {
  for (int i = 0; i < std::ssize(TrayObjects); ++i) {
    const bool isSelected = i == SelectedIndex();
    CanvasGroup& card = GroupOf(*TrayObjects[i]);
    // The fade runs on the canvas group, so that is what must be stopped, not the card.
    KillTweensOf(&card);
    FadeGroup(card, isSelected ? 1 : 0, instant ? 0 : Duration);
    isSelected ? Circles[i]->Activate() : Circles[i]->Deactivate();
  }
}

// Browsing does not wrap round, so each end hides its arrow. With a single tray neither shows.
void TraySelector::UpdateArrowButtonsVisibility() {
  LeftButton->SetActive(Modifiable && SelectedIndex() > 0);
  RightButton->SetActive(Modifiable && SelectedIndex() < TrayCount() - 1);
}

}  // namespace odds
