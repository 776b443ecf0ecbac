// The camera never moves: stages change by sliding groups of objects about and fading canvases. Each group
// obeys the last order it was given, so however fast the changes come, the last one's layout is what remains.
#pragma once

#include "engine/time/Tween.h"
#include "words/Singleton.h"

namespace odds {

// A declaration is enough for these two, since the header only holds or passes them through Ref
// and Arg.
class Label;
class Level;

// LevelManager calls ShowMatchStart, ShowShop and ShowRandomEvent before the stage's own Setup, so
// these must not count on anything that Setup prepares. On the way back from a shop or an event it
// calls Teardown first and then HideShop or HideRandomEvent, which is the one transition it asks
// for before it offers cells again.
class Transitioner : public Singleton<Transitioner> {
 public:
  float Duration = 0;
  Easing Ease = Easing::Linear;

  Ref<Object> Board;
  Ref<Object> PlayerTile;
  Ref<Object> ScreenTitle;
  Ref<Label> ScreenTitleText;
  Ref<Object> Shop, ShopItemsBoard, ShopPacksBoard;
  Ref<Object> Persistents, Consumables;
  Ref<Object> Field, MatchTopRow, MatchBottomRow, MatchWinPanel;
  Ref<Object> MatchCanvas, ShopCanvas, SharedCanvas;
  Ref<Object> Money, UITopRow;
  Ref<Object> ItemPack, PoolBallPack, LetterPack, KnickKnackPack;
  Ref<Level> RandomEventLevel;
  Vec2 RandomEventLevelStartPosition{};

  // Each is a local position of the group that it names.
  Vec2 MatchWinPanelPosition{}, HideMatchWinPanelPosition{};
  Vec2 ShowSuitcasePosition{}, HideSuitcasePosition{};
  // The persistents have a place of their own for six stages: match start, board, shop, rewards,
  // random event and end of round. The consumables have one for the first five and none for the
  // end of the round. A new stage therefore needs its own entries here if these groups are to
  // stand elsewhere in it.
  Vec2 MatchStartPersistentsPosition{}, MatchStartConsumablesEndPosition{};
  Vec2 MatchTopRowShowPosition{}, MatchTopRowHidePosition{};
  Vec2 MatchBottomRowShowPosition{}, MatchBottomRowHidePosition{};
  Vec2 ShowBoardPersistentsPosition{}, ShowBoardConsumablesEndPosition{};
  Vec2 ShowBoardStartPosition{}, ShowBoardEndPosition{};
  Vec2 ShowScreenTitlePosition{}, HideScreenTitlePosition{};
  Vec2 ShowShopPosition{}, HideShopPosition{};
  Vec2 ShowShopPersistentsPosition{};
  Vec2 ShowShopConsumablesStartPosition{}, ShowShopConsumablesEndPosition{};
  Vec2 ShowShopScreenTitlePosition{};
  Vec2 ShopItemsBoardHide{}, ShopItemsBoardShow{}, ShopPacksBoardHide{}, ShopPacksBoardShow{};
  Vec2 ShowRewardsPersistentsPosition{}, ShowRewardsConsumablesPosition{};
  Vec2 ShowRewardsMoneyPosition{}, HideRewardsMoneyPosition{};
  Vec2 ShowRewardsSettingsPosition{}, HideRewardsSettingsPosition{};
  Vec2 ShowRandomEventPersistentsPosition{}, ShowRandomEventConsumablesPosition{};
  Vec2 ShowRandomEventScreenTitlePosition{};
  Vec2 EndRoundPersistentsPosition{}, EndRoundFieldPosition{};

  bool DebugShowMatchStart = false;
  bool DebugShowMatchWin = false;
  bool DebugShowBoard = false;
  bool DebugInitialize = false;
  bool DebugShowShop = false;
  bool DebugShowPoolBallRewards = false;
  bool DebugHidePoolBallRewards = false;
  bool DebugHideRandomEvent = false;

  // The animations returned here always run to their end, whatever transition follows.
  void Initialize();
  void ShowBoard();
  void ShowMatchStart();
  Tween ShowMatchWin();
  Tween HideMatch();
  // Reached from two layouts: from the board when the token lands on a shop cell, and straight
  // from a finished match, with no ShowBoard in between.
  void ShowShop();
  void HideShop();
  void ShowRandomEvent(Arg<Level> level);
  void HideRandomEvent();
  void ShowEndRound();

  Tween ShowPoolBallRewards() { return ShowRewards(PoolBallPack); }
  Tween ShowLetterRewards() { return ShowRewards(LetterPack); }
  Tween ShowKnickKnackRewards() { return ShowRewards(KnickKnackPack); }
  // Stickers have no pack object, so ShowRewards and HideRewards must both cope with null.
  Tween ShowStickerRewards() { return ShowRewards(nullptr); }
  Tween HidePoolBallRewards() { return HideRewards(PoolBallPack); }
  Tween HideLetterRewards() { return HideRewards(LetterPack); }
  Tween HideKnickKnackRewards() { return HideRewards(KnickKnackPack); }
  Tween HideStickerRewards() { return HideRewards(nullptr); }
  // LevelManager::IsBoardInView reads this and refuses moves while it is true, so a flag left set
  // would lock the board.
  bool IsShowingRewards() const { return _showingRewards; }

 protected:
  void Start() override { Initialize(); }
  void Update() override;

 private:
  Tween ShowRewards(Object* pack);
  Tween HideRewards(Object* pack);
  void SlideBoardIn();
  void SlideTitleIn();
  // Both targets are plain Vec2 values, so the compiler cannot catch a swap: persistents come
  // first.
  void SlideShelves(Vec2 persistents, Vec2 consumables);
  void SetBoardActive(bool active);
  void HideMatchControls();
  void PutEventAway();

  Tween Slide(Object* group, Vec2 to, float share = 1);
  void SlideAndTurnOff(Object& group, Vec2 to);
  void ShowCanvas(Object& canvas);
  void HideCanvas(Object& canvas, bool instant = false);

  bool _showingRewards = false;
  Tween _eventExit;
};

}  // namespace odds
