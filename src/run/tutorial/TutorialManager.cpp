// The half of the tutorial manager that shows a track's steps over the live game.
#include "run/tutorial/TutorialManager.h"

#include <limits>
#include <utility>

#include "engine/draw/Camera.h"
#include "engine/draw/Footprint.h"
#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "items/Item.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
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
constexpr float kClearance = 0.2f;  // world units between the box and what it keeps in sight
constexpr float kSearchStep = 0.5f;
constexpr float kNoOverlap = 1e-4f;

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

void CollectNamed(Object& object, const std::string& name, std::vector<Object*>& found) {
  if (object.Name == name) found.push_back(&object);
  for (const auto& child : object.Children()) CollectNamed(*child, name, found);
}

// Several screens may have a part of the same name; the hidden ones do not show.
std::vector<Object*> AllNamed(const std::string& name) {
  std::vector<Object*> found;
  for (Object* root : Scene::Roots()) CollectNamed(*root, name, found);
  return found;
}

std::vector<Item*> HeldItems() {
  std::vector<Item*> items;
  for (const ItemShelf* shelf : {static_cast<const ItemShelf*>(PersistentZone::TryGetInstance()),
                                 static_cast<const ItemShelf*>(ConsumableZone::TryGetInstance())}) {
    if (!shelf) continue;
    for (Item* item : shelf->OrderedContents()) items.push_back(item);
  }
  return items;
}

// Where the words are that show, but those of `own`.
std::vector<Rect> WordsAround(const Object& own) {
  std::vector<Rect> words;
  for (Label* label : Scene::FindAll<Label>()) {
    if (label->Owner().IsWithin(own)) continue;
    if (const std::optional<Rect> rect = DrawnRect(*label)) words.push_back(*rect);
  }
  return words;
}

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
  WriteText(step);
  ListenForTrigger(step);
  ElevateAll(step);
  Gates::Of(step).Apply();
  Point(step);
  PlaceBox(step, animate);  // clear of what is lifted and pointed at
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

// The step's placeholders give the box's place and its button's; the button goes with the box when that has to
// move out of the way.
void TutorialManager::PlaceBox(const TutorialStep& step, bool animate) {
  MoveBox(step, ClearPlace(step, Surroundings::Of(step)).Place, animate);
}

void TutorialManager::MoveBox(const TutorialStep& step, Vec2 place, bool animate) {
  _boxPlace = place;
  const auto move = [&](Object& object, Vec2 local) {
    KillTweensOf(&object);
    if (!animate) return object.SetLocalPosition(local);
    MoveLocal(object, local, MoveDuration).Ease(MoveEase);
  };
  move(NextButton->Owner(), place + step.Next->LocalPosition() - step.Instruction->LocalPosition());
  move(*InstructionContainer, place);
}

// What the step is about may still be sliding in, and the circle gliding to it: the box makes way as they come,
// and goes back to its own place once that is clear.
void TutorialManager::LateUpdate() {
  constexpr double kLookEvery = 0.1;  // seconds; looking walks the scene
  if (!_shownStep || !InstructionContainer->IsActiveInScene() || Time::Now() < _nextLook) return;
  _nextLook = Time::Now() + kLookEvery;
  const TutorialStep& step = *_shownStep;
  const Surroundings around = Surroundings::Of(step);
  const Vec2 wanted = step.Instruction->LocalPosition();
  const bool isAway = glm::distance(_boxPlace, wanted) > kNoOverlap;
  if (isAway && OverlapAt(step, around, wanted) <= kNoOverlap) return MoveBox(step, wanted, /*animate=*/true);
  const float here = OverlapAt(step, around, _boxPlace);
  if (here <= kNoOverlap) return;
  const BoxPlace better = ClearPlace(step, around);
  if (better.Overlap < here - kNoOverlap) MoveBox(step, better.Place, /*animate=*/true);
}

// The step's own place when the box and its button cover nothing there that the step is about; otherwise the
// nearest place that covers nothing, inside the picture, or failing one, the place that covers least.
TutorialManager::BoxPlace TutorialManager::ClearPlace(const TutorialStep& step,
                                                      const Surroundings& around) const {
  const Vec2 wanted = step.Instruction->LocalPosition();
  float overlap = OverlapAt(step, around, wanted);
  if (overlap <= kNoOverlap) return {wanted, overlap};

  const Object& canvas = *InstructionContainer->Parent();
  const Vec2 from = canvas.ToWorld() * wanted;
  Vec2 best = from;
  float nearest = std::numeric_limits<float>::max();
  const auto search = [&](const Rect& area, float spacing) {
    const Vec2Int count = Vec2Int(area.Size() / spacing) + 1;
    for (int column = 0; column < count.x; ++column) {
      for (int row = 0; row < count.y; ++row) {
        const Vec2 at = area.Min + Vec2(Vec2Int(column, row)) * spacing;
        const float covered = OverlapAt(step, around, canvas.WorldToLocal(at));
        const float distance = glm::distance(at, from);
        if (covered < overlap - kNoOverlap || (covered <= overlap + kNoOverlap && distance < nearest)) {
          std::tie(best, overlap, nearest) = std::tuple(at, covered, distance);
        }
      }
    }
  };
  // Coarsely over the whole picture, then finely around the best.
  search(Camera::Picture(), kSearchStep);
  search(Rect::Around(best, Vec2(2 * kSearchStep)), kSearchStep / 10);
  return {canvas.WorldToLocal(best), overlap};
}

// How much the box would cover at `place` of what the step keeps in sight, and its icons of any words; without
// end outside the picture.
float TutorialManager::OverlapAt(const TutorialStep& step, const Surroundings& around, Vec2 place) const {
  const Object& box = *InstructionContainer;
  const Vec2 shift = box.Parent()->ToWorld() * place - box.Position();
  const Rect picture = Grown(Camera::Picture(), -kClearance);
  float covered = 0;
  // Where nothing is clear, a box that only comes near something beats one that covers it.
  constexpr float kCovering = 100;
  const auto add = [&](const Rect& piece, std::span<const Rect> kept) {
    const Rect moved = Shifted(piece, shift);
    if (!Holds(picture, moved)) covered = std::numeric_limits<float>::infinity();
    covered += OverlapArea(Grown(moved, kClearance), kept) + kCovering * OverlapArea(moved, kept);
  };
  add(box.WorldRect(), around.InSight);
  for (const Image* icon : {step.ShowIcon ? Icon.Get() : nullptr, step.ShowBagIcon ? BagIcon.Get() : nullptr}) {
    if (!icon) continue;
    add(icon->Owner().WorldRect(), around.InSight);
    add(icon->Owner().WorldRect(), around.Words);
  }
  if (!step.HasAdvanceTrigger()) {
    const Object& button = NextButton->Owner();
    const Vec2 offset = step.Next->LocalPosition() - step.Instruction->LocalPosition();
    const Vec2 at = box.Parent()->ToWorld() * (box.LocalPosition() + offset);
    add(Shifted(button.WorldRect(), at - button.Position()), around.InSight);
  }
  return covered;
}

// What is lifted, named or pointed at, and what the player holds; and every word on the screen but the
// tutorial's own.
TutorialManager::Surroundings TutorialManager::Surroundings::Of(const TutorialStep& step) {
  const TutorialManager& tutorial = Instance();
  Surroundings around;
  const auto addOne = [&](const Object& object) {
    if (!object.IsActiveInScene()) return;
    if (const std::optional<Rect> rect = Footprint(object)) around.InSight.push_back(*rect);
  };
  // A draggable is drawn by its visual, which lives elsewhere.
  const auto add = [&](const Object* object) {
    if (!object) return;
    addOne(*object);
    for (const Draggable* draggable : object->GetAllBelow<Draggable>()) {
      if (draggable->visual) addOne(draggable->visual->Owner());
    }
  };
  for (const Object* lifted : tutorial._liftedObjects) add(lifted);
  for (const std::string& name : step.KeepInSight) {
    for (const Object* named : AllNamed(name)) add(named);
  }
  add(tutorial._focus);
  add(FindNamed(step.FocusObjectTwo));
  if (const std::optional<Rect> ring = HighlightCircle::Instance().Covers()) around.InSight.push_back(*ring);
  add(HighlightDrag::Instance().debugCircle2);
  for (const Item* item : HeldItems()) add(&item->Owner());
  if (step.ShowIcon || step.ShowBagIcon) around.Words = WordsAround(*tutorial.CanvasObject);
  return around;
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
