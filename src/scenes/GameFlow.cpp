// The managers that hold a run together, and where each group waits while its stage is away.
#include "engine/platform/Resources.h"
#include "items/BossDB.h"
#include "match/GameManager.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/Transitioner.h"
#include "run/SaveManager.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"

namespace odds {
namespace {

void ConnectGroups(Transitioner& stage, const GameScene& scene) {
  stage.Board = scene.Board;
  stage.PlayerTile = scene.PlayerTile;
  stage.ScreenTitle = scene.ScreenTitle;
  stage.ScreenTitleText = scene.ScreenTitleText;
  stage.Shop = scene.Shop;
  stage.ShopItemsBoard = scene.ShopItemsBoard;
  stage.ShopPacksBoard = scene.ShopPacksBoard;
  stage.Persistents = scene.Persistents;
  stage.Consumables = scene.Consumables;
  stage.Field = scene.Field;
  stage.MatchTopRow = scene.MatchTopRow;
  stage.MatchBottomRow = scene.MatchBottomRow;
  stage.MatchWinPanel = scene.MatchWinPanel;
  stage.MatchCanvas = scene.MatchCanvas;
  stage.ShopCanvas = scene.ShopCanvas;
  stage.SharedCanvas = scene.SharedCanvas;
  stage.Money = scene.Money;
  stage.UITopRow = scene.UITopRow;
  stage.ItemPack = scene.ItemPack;
  stage.PoolBallPack = scene.PoolBallPack;
  stage.LetterPack = scene.LetterPack;
  stage.KnickKnackPack = scene.KnickKnackPack;
}

// Each lies just far enough to clear the widest or tallest window, so that the table is never bare for long. A
// position that is not named here is the origin, where every group shows: the shelves, the money and the
// buttons never leave it.
void ChooseHidingPlaces(Transitioner& stage) {
  stage.ShowBoardStartPosition = {0, -21};
  stage.HideScreenTitlePosition = stage.ShowRandomEventScreenTitlePosition = {0, 14};
  stage.MatchTopRowHidePosition = {0, 15};
  stage.MatchBottomRowHidePosition = {0, -14};
  stage.HideMatchWinPanelPosition = {0, -24};
  stage.EndRoundFieldPosition = {0, -20};
  stage.HideShopPosition = {-44, 0};
  stage.ShopItemsBoardHide = {-28, 0};
  stage.ShopPacksBoardHide = {28, 0};
  stage.HideSuitcasePosition = {0, -27};
}

void ParkIdleGroups(const Transitioner& stage) {
  stage.Shop->SetLocalPosition(stage.HideShopPosition);
  stage.MatchWinPanel->SetLocalPosition(stage.HideMatchWinPanelPosition);
  for (Object* pack : {stage.ItemPack, stage.PoolBallPack, stage.LetterPack, stage.KnickKnackPack}) {
    if (pack) pack->SetLocalPosition(stage.HideSuitcasePosition);
  }
}

void BuildTransitioner(GameScene& scene) {
  auto& stage = scene.Root.AddChild("Transitioner").Add<Transitioner>();
  stage.Duration = 0.5f;
  stage.Ease = Easing::OutQuad;
  ConnectGroups(stage, scene);
  ChooseHidingPlaces(stage);
  ParkIdleGroups(stage);
}

void BuildGameManager(GameScene& scene) {
  auto& game = scene.Root.AddChild("GameManager").Add<GameManager>();
  game.IsMobile = scene.Phone;
  game.MoneyTexts.assign(scene.MoneyTexts.begin(), scene.MoneyTexts.end());
  game.MenuButton = scene.MenuButton;
  game.ReferenceButton = scene.ReferenceButton;
  game.BagButton = scene.BagButton;
  game.PauseScreen = scene.PauseScreen;
  game.SettingsScreen = scene.SettingsScreen;
  game.CashSounds = Resources::Clips("Sounds/Cash");
  game.TraySpriteRenderer = scene.TraySprite;
}

}  // namespace

void BuildGameFlow(GameScene& scene) {
  BuildTransitioner(scene);
  scene.Root.AddChild("BossDB").Add<BossDB>();
  scene.Root.AddChild("SaveManager").Add<SaveManager>();
  BuildGameManager(scene);
}

}  // namespace odds
