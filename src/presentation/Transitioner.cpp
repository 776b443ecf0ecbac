/*
 * Takes the screen from one stage to another by sliding groups of objects and fading canvases.
 * Nearly all movement goes through Put, which places a group at once, or Slide, which moves it
 * over time, and both first kill the group's running tweens. Steps may therefore overlap: the
 * latest order for a group wins, and the callback of the slide it replaced is lost. ShowMatchWin,
 * HideMatch and the two rewards steps return a separate wait of Duration, so replacing a slide
 * does not cut that wait short.
 */
#include "presentation/Transitioner.h"

#include <utility>

#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"
#include "match/Level.h"
#include "run/LevelManager.h"

namespace odds {
namespace {

// How much farther than the board the shop travels as it makes way for it.
constexpr Vec2 kShopExitLead{0, 5};

void Put(Object& group, Vec2 at) {
  // A slide left running would pull the group away again from the place set here.
  KillTweensOf(&group);
  group.SetLocalPosition(at);
}

}  // namespace

void Transitioner::Initialize() {
  for (Object* canvas : {MatchCanvas, SharedCanvas, ShopCanvas}) HideCanvas(*canvas, /*instant=*/true);
  Field->SetActive(false);
  MatchTopRow->SetActive(false);
  MatchBottomRow->SetActive(true);
  SetBoardActive(true);
  ScreenTitle->SetActive(true);
  Put(*MatchBottomRow, MatchBottomRowHidePosition);
  Put(*Persistents, ShowBoardPersistentsPosition);
  Put(*Consumables, ShowBoardConsumablesEndPosition);
}

void Transitioner::ShowBoard() {
  Put(*Shop, HideShopPosition);
  SlideBoardIn();
  SlideTitleIn();
  Slide(ItemPack, HideSuitcasePosition);
  MatchBottomRow->SetActive(true);
  Slide(MatchBottomRow, MatchBottomRowShowPosition);
}

void Transitioner::ShowMatchStart() {
  Put(*Board, ShowBoardStartPosition);
  SetBoardActive(false);
  Slide(ScreenTitle, HideScreenTitlePosition);
  SlideShelves(MatchStartPersistentsPosition, MatchStartConsumablesEndPosition);

  Put(*MatchWinPanel, HideMatchWinPanelPosition);
  // The rows may stand anywhere after the last stage, so they are put at their hidden places first
  // and slide in the whole way.
  Put(*MatchTopRow, MatchTopRowHidePosition);
  Put(*MatchBottomRow, MatchBottomRowHidePosition);
  Slide(MatchTopRow, MatchTopRowShowPosition);
  Slide(MatchBottomRow, MatchBottomRowShowPosition);
  ShowCanvas(*SharedCanvas);
  ShowCanvas(*MatchCanvas);
  for (Object* group : {Field, MatchBottomRow, MatchTopRow}) group->SetActive(true);
}

Tween Transitioner::ShowMatchWin() {
  MatchWinPanel->SetActive(true);
  // HideMatch slides this same panel, which cancels this callback if it has not run yet; that is
  // why it hides the controls itself.
  Slide(MatchWinPanel, MatchWinPanelPosition).OnComplete(this, [this] { HideMatchControls(); });
  return Wait(Duration);
}

Tween Transitioner::HideMatch() {
  // The earnings can be collected before their panel has arrived and done this.
  HideMatchControls();
  Slide(MatchBottomRow, MatchBottomRowHidePosition);
  Slide(MatchWinPanel, HideMatchWinPanelPosition);
  Slide(MatchTopRow, MatchTopRowHidePosition);
  return Wait(Duration);
}

void Transitioner::ShowShop() {
  SetBoardActive(false);
  for (Object* group : {ShopItemsBoard, ShopPacksBoard, Shop, ScreenTitle, MatchBottomRow})
    group->SetActive(true);
  ShowCanvas(*ShopCanvas);
  ShowCanvas(*SharedCanvas);
  ScreenTitleText->Text = "Shop";
  Slide(ScreenTitle, ShowShopScreenTitlePosition);
  Put(*Shop, ShowShopPosition);

  Slide(Persistents, ShowShopPersistentsPosition, 0.5f);
  Slide(MatchBottomRow, MatchBottomRowHidePosition);
  // The consumables jump to a start place and come in from there, while the persistents slide from
  // wherever they stand.
  Put(*Consumables, ShowShopConsumablesStartPosition);
  Slide(Consumables, ShowShopConsumablesEndPosition);
  // HideShop leaves both boards displaced and switched off. Put brings each back to its start and
  // also cancels a switch-off that is still pending from that exit.
  Put(*ShopItemsBoard, ShopItemsBoardHide);
  Slide(ShopItemsBoard, ShopItemsBoardShow, 0.75f);
  Put(*ShopPacksBoard, ShopPacksBoardHide);
  Slide(ShopPacksBoard, ShopPacksBoardShow);
}

void Transitioner::HideShop() {
  // The shop leaves along the board's own path, so the two seem to move as one. If the board
  // travels by (0, 20), the shop travels by (0, 25).
  const Vec2 exit = ShowBoardEndPosition - ShowBoardStartPosition + kShopExitLead;
  for (Object* shelf : {ShopItemsBoard, ShopPacksBoard}) SlideAndTurnOff(*shelf, shelf->LocalPosition() + exit);
  // The title goes out in half of Duration, changes its text while it is away and comes back in
  // the other half. A new slide of the title in the first half cancels the change of text as well.
  Slide(ScreenTitle, ScreenTitle->LocalPosition() + exit, 0.5f).OnComplete(this, [this] {
    ScreenTitleText->Text = LevelManager::Instance().Title();
    Slide(ScreenTitle, ShowScreenTitlePosition, 0.5f);
  });
  HideCanvas(*ShopCanvas);
  HideCanvas(*SharedCanvas);
  SlideBoardIn();
}

void Transitioner::ShowRandomEvent(Arg<Level> level) {
  SlideShelves(ShowRandomEventPersistentsPosition, ShowRandomEventConsumablesPosition);
  SlideAndTurnOff(*ScreenTitle, ShowRandomEventScreenTitlePosition);
  // The board stays active until it has left the screen, and the player's tile is switched off
  // along with it.
  Slide(Board, ShowBoardStartPosition).OnComplete(this, [this] { SetBoardActive(false); });

  // The last event, which may be this very one, can still be on its way out.
  _eventExit.Kill();
  // When the same event is shown again it may still stand at the origin. Saving its position then
  // would lose the place it has to return to, so only a different level is recorded, after the
  // previous one has been put away.
  if (RandomEventLevel != level.Get()) {
    PutEventAway();
    RandomEventLevel = level.Get();
    RandomEventLevelStartPosition = RandomEventLevel->Position();
  }
  RandomEventLevel->SetPosition({0, 0});
  Put(*MatchBottomRow, MatchBottomRowHidePosition);
  MatchBottomRow->SetActive(true);
}

void Transitioner::HideRandomEvent() {
  SlideBoardIn();
  SlideTitleIn();
  _eventExit.Kill();
  // The event stays in place while the board slides in over Duration. The call is kept so that
  // ShowRandomEvent can cancel it and not have its level switched off.
  _eventExit = DelayedCall(this, Duration, [this] { PutEventAway(); });
}

void Transitioner::ShowEndRound() {
  Slide(MatchTopRow, MatchTopRowHidePosition);
  Slide(MatchBottomRow, MatchBottomRowHidePosition);
  Slide(Field, EndRoundFieldPosition);
  Slide(Persistents, EndRoundPersistentsPosition);
  HideCanvas(*MatchCanvas);
  HideCanvas(*SharedCanvas);
}

void Transitioner::Update() {
  // The exchange clears the switch as it is read, so setting it runs the step once and not at
  // every frame.
  if (std::exchange(DebugShowMatchStart, false)) ShowMatchStart();
  if (std::exchange(DebugShowMatchWin, false)) ShowMatchWin();
  if (std::exchange(DebugShowBoard, false)) ShowBoard();
  if (std::exchange(DebugInitialize, false)) Initialize();
  if (std::exchange(DebugShowShop, false)) ShowShop();
  if (std::exchange(DebugShowPoolBallRewards, false)) ShowPoolBallRewards();
  if (std::exchange(DebugHidePoolBallRewards, false)) HidePoolBallRewards();
  if (std::exchange(DebugHideRandomEvent, false)) HideRandomEvent();
}

Tween Transitioner::ShowRewards(Object* pack) {
  _showingRewards = true;
  HideCanvas(*ShopCanvas);
  HideCanvas(*SharedCanvas);
  Slide(Shop, HideShopPosition);
  SlideShelves(ShowRewardsPersistentsPosition, ShowRewardsConsumablesPosition);
  Slide(pack, ShowSuitcasePosition);
  Slide(ScreenTitle, HideScreenTitlePosition);
  Slide(Money, ShowRewardsMoneyPosition);
  Slide(UITopRow, ShowRewardsSettingsPosition);
  return Wait(Duration);
}

Tween Transitioner::HideRewards(Object* pack) {
  _showingRewards = false;
  ShowCanvas(*ShopCanvas);
  ShowCanvas(*SharedCanvas);
  SlideShelves(ShowShopPersistentsPosition, ShowShopConsumablesEndPosition);
  Slide(pack, HideSuitcasePosition);
  Slide(Money, HideRewardsMoneyPosition);
  Slide(UITopRow, HideRewardsSettingsPosition);
  Slide(Shop, ShowShopPosition);
  Slide(ScreenTitle, ShowShopScreenTitlePosition);
  return Wait(Duration);
}

void Transitioner::SlideBoardIn() {
  SetBoardActive(true);
  // ShowRandomEvent may still be sliding the board out. Put cancels that slide, whose end would
  // switch off the board that was just activated.
  Put(*Board, ShowBoardStartPosition);
  Slide(Board, ShowBoardEndPosition);
  SlideShelves(ShowBoardPersistentsPosition, ShowBoardConsumablesEndPosition);
}

void Transitioner::SlideTitleIn() {
  ScreenTitle->SetActive(true);
  ScreenTitleText->Text = LevelManager::Instance().Title();
  Put(*ScreenTitle, HideScreenTitlePosition);
  Slide(ScreenTitle, ShowScreenTitlePosition);
}

void Transitioner::SlideShelves(Vec2 persistents, Vec2 consumables) {
  Slide(Persistents, persistents);
  Slide(Consumables, consumables);
}

void Transitioner::SetBoardActive(bool active) {
  Board->SetActive(active);
  PlayerTile->SetActive(active);
}

void Transitioner::HideMatchControls() {
  HideCanvas(*MatchCanvas);
  Field->SetActive(false);
}

void Transitioner::PutEventAway() {
  // Clears the reference as it takes it, so a second call finds nothing and does no harm.
  if (Level* level = std::exchange(RandomEventLevel, {})) {
    level->SetPosition(RandomEventLevelStartPosition);
    level->SetActive(false);
  }
}

// Cancels the group's last slide, and with it whatever was to happen at its end.
Tween Transitioner::Slide(Object* group, Vec2 to, float share) {
  // A group may be missing, such as a null pack in ShowRewards; the result is then an empty tween.
  if (!group) return {};
  KillTweensOf(group);
  // The share scales the common time: 0.5 of a Duration of 2 seconds takes 1 second.
  return MoveLocal(group, to, Duration * share).Ease(Ease);
}

void Transitioner::SlideAndTurnOff(Object& group, Vec2 to) {
  // The switch-off hangs on this slide alone, so a later Put or Slide of the group keeps it
  // active.
  Slide(&group, to).OnComplete(&group, [&group] { group.SetActive(false); });
}

void Transitioner::ShowCanvas(Object& canvas) {
  auto& group = *canvas.Get<CanvasGroup>();
  // Only a canvas that was off starts from clear. One that is still fading out goes on from the
  // alpha it has, without a flash.
  if (!canvas.IsActiveSelf()) group.Alpha = 0;
  canvas.SetActive(true);
  group.TakesPointer = true;
  // The old fade out must go, or its end would switch off the canvas that is being shown.
  KillTweensOf(&group);
  FadeGroup(group, 1, Duration / 2);
}

// Its buttons belong to the stage that is leaving, so they stop answering at once.
void Transitioner::HideCanvas(Object& canvas, bool instant) {
  // A canvas that is off already needs no fade, so stages can hide canvases without knowing which
  // are up.
  if (!canvas.IsActiveSelf()) return;
  auto& group = *canvas.Get<CanvasGroup>();
  group.TakesPointer = false;
  if (instant) group.Alpha = 0;
  KillTweensOf(&group);
  // The canvas is switched off in the callback in both cases; an instant hide just uses a fade of
  // zero length. ShowCanvas kills this tween, and the switch-off with it, when the canvas is
  // wanted again.
  FadeGroup(group, 0, instant ? 0 : Duration / 2).OnComplete(&canvas, [&canvas] { canvas.SetActive(false); });
}

}  // namespace odds
