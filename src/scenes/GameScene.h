// The scene "Main", put together by one builder for each part of it. A group that slides between stages rests
// at the world's origin with its children laid out where they show, so only its hiding place is an offset.
#pragma once

#include <vector>

namespace odds {

class Button;
class ConsumableZone;
class Label;
class MatchManager;
class Object;
class PersistentZone;
class ScreenOverlay;
class ShopManager;
class SpriteRenderer;

// What the builders hand on to one another.
struct GameScene {
  Object& Root;
  bool Phone = false;

  // BuildHud
  Object* UITopRow = nullptr;
  Object* Money = nullptr;
  Object* SharedCanvas = nullptr;
  Object* ScreenTitle = nullptr;
  Label* ScreenTitleText = nullptr;
  std::vector<Label*> MoneyTexts;
  Button* MenuButton = nullptr;
  Button* ReferenceButton = nullptr;
  Button* BagButton = nullptr;

  // BuildItemShelves
  Object* Persistents = nullptr;
  Object* Consumables = nullptr;
  PersistentZone* KnickKnackShelf = nullptr;
  ConsumableZone* ConsumableShelf = nullptr;

  // BuildMatch and BuildWinPanel
  MatchManager* Match = nullptr;
  Object* Field = nullptr;
  Object* MatchTopRow = nullptr;
  Object* MatchBottomRow = nullptr;
  Object* MatchWinPanel = nullptr;
  Object* MatchCanvas = nullptr;
  SpriteRenderer* TraySprite = nullptr;

  // BuildShop
  ShopManager* Shopkeeper = nullptr;
  Object* Shop = nullptr;
  Object* ShopItemsBoard = nullptr;
  Object* ShopPacksBoard = nullptr;
  Object* ShopCanvas = nullptr;

  // BuildRewards
  Object* ItemPack = nullptr;
  Object* PoolBallPack = nullptr;
  Object* LetterPack = nullptr;
  Object* KnickKnackPack = nullptr;

  // BuildBoard
  Object* Board = nullptr;
  Object* PlayerTile = nullptr;

  // BuildPausePages
  ScreenOverlay* PauseScreen = nullptr;
  ScreenOverlay* SettingsScreen = nullptr;
};

// In the order of building, which is also the order of waking and starting.
void BuildTable(GameScene& scene);  // the felt, the dictionary and the anchors of the visuals
void BuildHud(GameScene& scene);
void BuildTooltip(GameScene& scene);
void BuildItemShelves(GameScene& scene);
void BuildItemDatabase(GameScene& scene);
void BuildDropTargets(GameScene& scene);
void BuildMatch(GameScene& scene);
void BuildWinPanel(GameScene& scene);
void BuildShop(GameScene& scene);
void BuildRewards(GameScene& scene);
void BuildEvents(GameScene& scene);
void BuildBoard(GameScene& scene);
void BuildPausePages(GameScene& scene);
void BuildInformationPages(GameScene& scene);
void BuildSummary(GameScene& scene);
void BuildGameFlow(GameScene& scene);  // the transitions, the saves and the manager that starts the run
void BuildTutorial(GameScene& scene);

void BuildGameScene(Object& root, bool phone);

}  // namespace odds
