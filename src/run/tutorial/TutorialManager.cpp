// The half of the tutorial manager that shows a track's steps over the live game.
#include "run/tutorial/TutorialManager.h"

#include <utility>

#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "items/Item.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/TileGroup.h"
#include "match/TileZone.h"
#include "presentation/DraggableVisual.h"
#include "presentation/HighlightCircle.h"
#include "presentation/HighlightDrag.h"
#include "presentation/Juice/FancyText.h"
#include "presentation/ScreenOverlay.h"
#include "run/Board.h"
#include "run/Slot.h"
#include "run/shop/ShopManager.h"
#include "run/tutorial/TutorialStep.h"
#include "words/Strings.h"

namespace odds {
namespace {

constexpr float kDelayFadeSeconds = 0.25f;

// What the player may do.
struct Gates {
  bool Board, Match, Blanks, LetterControl, Submit, Dragging, ShopButtons;

  static Gates All(bool open) { return {open, open, open, open, open, open, open}; }

  static Gates Of(const TutorialStep& step) {
    return {.Board = !step.DisableBoardInteraction,
            .Match = !step.DisableMatchInteraction,
            .Blanks = !step.DisallowBlanks,
            .LetterControl = !step.DisableLetterControl,
            .Submit = !step.DisableSubmit,
            .Dragging = !step.DisableAllDraggables,
            .ShopButtons = !step.DisableShopButtons};
  }

  void Apply() const {
    MatchManager& match = MatchManager::Instance();
    LevelManager::Instance().CanChooseSlot = Board;
    match.SetDisableMatchInteraction(!Match);
    match.SetDisallowBlanks(!Blanks);
    match.SetLetterControlButtons(LetterControl);
    match.SetPlayButtonEnabled(Submit);
    Draggable::GlobalDragDisable = !Dragging;
    ShopManager::Instance().SetButtonInteractivity(ShopButtons);
  }
};

// Enough for anything that a step asks the player to pay for.
void TopUpMoney() {
  constexpr int kPocketMoney = 5;
  GameManager& game = GameManager::Instance();
  if (game.Money < kPocketMoney) game.ModMoney(kPocketMoney - game.Money);
}

Object* FindNamed(const std::string& name) { return name.empty() ? nullptr : Scene::Find(name); }

void StopPointing() {
  HighlightCircle::Instance().Deactivate();
  HighlightDrag::Instance().Deactivate();
}

}  // namespace

void TutorialManager::Update() {
  RunDebugSwitches();
  if (_shownStep && WaitsInVain(*_shownStep)) Advance();
}

// What the step asks for cannot be done: the thing to be spelled with, bought or used is not there, has no
// room, or has nothing to work on.
bool TutorialManager::WaitsInVain(const TutorialStep& step) const {
  const MatchManager& match = MatchManager::Instance();
  const bool needsMatch = step.WaitsForLetter() || step.GoNextOnBlankPressed || step.GoNextOnWordPlayed;
  if (needsMatch && !match.InMatch) return true;
  if (step.WaitsForLetter()) return !match.tray->MostValuableTile(step.GoNextOnLetterChosen);
  if (step.GoNextOnBlankPressed) return match.CurrentBlanks <= 0;
  if (step.GoNextOnWordPlayed) return !match.IsTileGroupSubmittable(TileGroup(match.field->OrderedContents()));
  if (!step.HasAdvanceTrigger() || step.FocusObjectOne.empty()) return false;
  if (!_focus) return true;
  const Item* item = _focus->Get<Item>();
  if (!item) return false;
  return step.GoNextOnStickerUsed ? !item->IsUsable() : item->NotEnoughSpace();
}

void TutorialManager::RunDebugSwitches() {
  if (std::exchange(DebugSetup, false)) {
    ResetTutorials();
    Setup(*Tracks.at(0));
  }
  if (std::exchange(DebugTeardown, false)) Teardown();
  if (std::exchange(DebugPrev, false)) GoToStep(_index - 1);
  if (std::exchange(DebugNext, false)) GoToStep(_index + 1);
  if (std::exchange(DebugResetTutorials, false)) ResetTutorials();
}

void TutorialManager::Setup(TutorialTrack& track) {
  if (!GameManager::Instance().IsTutorialRun) return;
  BlackoutSprite->SetActive(true);
  FadeBlackout(BlackoutAlpha, MoveDuration);
  CanvasObject->SetActive(true);
  IsActive = true;
  _currentTrack = track;
  GoToStep(0);
}

void TutorialManager::Teardown() {
  FadeBlackout(0, MoveDuration);
  BlackoutSprite->SetActive(false);
  CanvasObject->SetActive(false);
  IsActive = false;
  LeaveStep();
  Gates::All(/*open=*/true).Apply();
  MatchManager::Instance().CleanUpFocus();
}

void TutorialManager::GoToStep(int index) {
  if (!_currentTrack || index < 0) return;
  if (index >= std::ssize(Steps())) return FinishTrack();

  LeaveStep();
  _index = index;
  const TutorialStep& step = *Steps()[index];
  NextButtonText->Text = index + 1 == std::ssize(Steps()) ? "Ok" : "Next";
  if (step.AppearDelay > 0) {
    _delay = StartRoutine(ShowAfter(step.AppearDelay));
  } else {
    ShowTutorial(/*animate=*/true);
  }
}

void TutorialManager::LeaveStep() {
  _delay.Stop();
  if (_stopListening) std::exchange(_stopListening, {})();
  if (_shownStep) std::exchange(_shownStep, {})->Teardown();
  BringDownLayers();
  StopPointing();
}

// Lets the game be watched, but not played, until the delay is over and the tiles have come to rest.
Routine TutorialManager::ShowAfter(float seconds) {
  FadeBlackout(0, kDelayFadeSeconds);
  InstructionContainer->SetActive(false);
  NextButton->SetActive(false);
  Gates::All(/*open=*/false).Apply();
  co_await Seconds(seconds);
  co_await Until([] { return !MatchManager::Instance().DoingTileOperations; });
  FadeBlackout(BlackoutAlpha, kDelayFadeSeconds);
  ShowTutorial(/*animate=*/false);
}

void TutorialManager::ShowTutorial(bool animate) {
  TutorialStep& step = *Steps().at(_index);
  _shownStep = step;
  step.Setup();
  InstructionContainer->SetActive(!step.Text.empty());
  NextButton->SetActive(!step.HasAdvanceTrigger());
  PlaceBox(step, animate);
  WriteText(step);
  ListenForTrigger(step);
  ElevateAll(step);
  Gates::Of(step).Apply();
  Point(step);
}

void TutorialManager::TestLayout(const TutorialStep& step) {
  CanvasObject->SetActive(true);
  InstructionContainer->SetActive(true);
  NextButton->SetActive(true);
  InstructionText->SetText(step.Text);
  PlaceBox(step, /*animate=*/false);
}

void TutorialManager::FadeBlackout(float alpha, float seconds) {
  KillTweensOf(BlackoutSprite);
  Fade(BlackoutSprite, alpha, seconds);
}

void TutorialManager::PlaceBox(const TutorialStep& step, bool animate) {
  const auto place = [&](Object& object, const Object& placeholder) {
    KillTweensOf(&object);
    if (!animate) return object.SetLocalPosition(placeholder.LocalPosition());
    MoveLocal(object, placeholder.LocalPosition(), MoveDuration).Ease(MoveEase);
  };
  place(NextButton->Owner(), *step.Next);
  place(*InstructionContainer, *step.Instruction);
}

void TutorialManager::WriteText(const TutorialStep& step) {
  if (Strings::Trim(InstructionText->String()) == Strings::Trim(step.Text)) return;
  InstructionText->WriteWordEffect(step.Text).OnComplete(
      this, [this, icon = step.ShowIcon, bagIcon = step.ShowBagIcon] {
        Icon->SetActive(icon);
        BagIcon->SetActive(bagIcon);
      });
}

template <class... Args>
void TutorialManager::AdvanceOn(Event<Args...>& event) {
  _stopListening = [&event, id = event.Add(this, &TutorialManager::Advance)] { event.Remove(id); };
}

void TutorialManager::ListenForTrigger(const TutorialStep& step) {
  if (_stopListening) std::exchange(_stopListening, {})();
  MatchManager& match = MatchManager::Instance();
  ShopManager& shop = ShopManager::Instance();
  GameManager& game = GameManager::Instance();

  if (step.GoNextOnBoardInteraction) return AdvanceOn(LevelManager::Instance().OnSlotSelected);
  if (step.GoNextOnWordPlayed) return AdvanceOn(match.OnScoringStart);
  if (step.GoNextOnItemBought) {
    TopUpMoney();
    return AdvanceOn(Item::AnyItemBought);
  }
  if (step.GoNextOnBlankPressed) return AdvanceOn(match.OnBlankPressed);
  if (step.GoNextOnLeftShop) return AdvanceOn(shop.OnShopClosed);
  if (step.GoNextOnItemTaken) return AdvanceOn(Item::AnyItemTaken);
  if (step.GoNextOnStickerUsed) return AdvanceOn(Item::AnyItemUsed);
  if (step.GoNextOnOverlayClosed) return AdvanceOn(ScreenOverlay::AnyOverlayClosed);
  if (step.GoNextOnReferenceOpened) return AdvanceOn(game.ReferenceButton->OnClick);
  if (step.GoNextOnBagOpened) return AdvanceOn(game.BagButton->OnClick);
  if (step.GoNextOnReroll) {
    TopUpMoney();
    return AdvanceOn(shop.OnReroll);
  }
  if (step.WaitsForLetter()) return ListenForLetter(step.GoNextOnLetterChosen);
  AdvanceOn(NextButton->OnClick);
}

void TutorialManager::ListenForLetter(char letter) {
  MatchManager& match = MatchManager::Instance();
  match.ForceChooseLetter = letter;
  auto& changed = match.field->TilesChangedEvent;
  const ListenerId id = changed.Add(this, [this, letter](const TileZone::Contents& tiles) {
    if (!tiles.empty() && tiles.back()->Data.Letter == letter) Advance();
  });
  _stopListening = [&changed, id] { changed.Remove(id); };
}

void TutorialManager::ElevateAll(const TutorialStep& step) {
  for (const std::string& name : step.HighlightObjectsByName) {
    if (Object* object = FindNamed(name)) ElevateObject(step, *object);
  }
  for (const Slot* slot : Board::Instance().Slots) {
    const bool isEvent = slot->Type == LevelManager::Type::Random;
    if (isEvent ? step.HighlightEventSlots : step.HighlightNonEventActiveSlots && slot->IsClickable) {
      ElevateObject(step, slot->Owner());
    }
  }
}

void TutorialManager::ElevateObject(const TutorialStep& step, Object& object) {
  _liftedObjects.emplace_back(object);
  for (Sorted* drawing : object.GetAllBelow<Sorted>()) {
    drawing->LiftedTo = ElevatedSortingLayer;
    _liftedDrawings.emplace_back(drawing);
  }
  for (Draggable* draggable : object.GetAllBelow<Draggable>()) {
    if (draggable->visual) ElevateObject(step, draggable->visual->Owner());
    const auto* tile = dynamic_cast<const Tile*>(draggable);
    const bool isWanted = !step.WaitsForLetter() || (tile && tile->Data.Letter == step.GoNextOnLetterChosen);
    if (step.DisableAllDraggables && step.AllowHighlightedDraggables && isWanted) AllowDrag(*draggable);
  }
}

void TutorialManager::AllowDrag(Draggable& draggable) {
  draggable.OverrideGlobalDisable = true;
  _prevDraggables.emplace_back(draggable);
}

void TutorialManager::BringDownLayers() {
  _liftedObjects.clear();
  for (Sorted* drawing : std::exchange(_liftedDrawings, {})) {
    if (drawing) drawing->LiftedTo.clear();
  }
  for (Draggable* draggable : std::exchange(_prevDraggables, {})) {
    if (draggable) draggable->OverrideGlobalDisable = false;
  }
}

bool TutorialManager::IsLifted(const Object& object) const {
  return std::ranges::any_of(_liftedObjects,
                             [&](const Object* lifted) { return lifted && object.IsWithin(*lifted); });
}

void TutorialManager::Point(const TutorialStep& step) {
  StopPointing();
  MatchManager& match = MatchManager::Instance();
  if (step.WaitsForLetter()) return match.FocusLetter(step.GoNextOnLetterChosen);
  match.CleanUpFocus();

  _focus = FindNamed(step.FocusObjectOne);
  // The player may already hold a twin of the offer that is meant.
  for (Item* item : Scene::FindAll<Item>()) {
    if (item->Owner().Name == step.FocusObjectOne && IsLifted(item->Owner())) _focus = item->Owner();
  }
  if (!_focus) return;
  if (step.FocusObjectTwo.empty()) return HighlightCircle::Instance().Activate(_focus);
  if (const Object* second = FindNamed(step.FocusObjectTwo)) {
    HighlightDrag::Instance().Activate(_focus->Position(), second->Position());
    if (auto* draggable = _focus->Get<Draggable>()) AllowDrag(*draggable);
  }
}

}  // namespace odds
