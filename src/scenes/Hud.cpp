// What stays along the top of the screen in every stage, and the title below it.
#include "scenes/GameScene.h"
#include "scenes/Kit.h"

namespace odds {
namespace {

void BuildButtons(GameScene& scene) {
  Object& row = AddHudCanvas(scene.Root, "UITopRow");
  const Vec2 size{170, scene.Phone ? kTouchSize : 56};
  const float pitch = scene.Phone ? 99 : 61;
  const ButtonStyle style{.TextSize = scene.Phone ? 36.f : 28.f};
  const auto add = [&](int place, const char* name, const char* caption) {
    // Centres count down from a top margin of 34. Without touch sizes they are 62, 123 and 184, so
    // the column spans 34 to 212, level with the money well and 5 apart.
    const float y = 34 + size.y / 2 + pitch * static_cast<float>(place);
    return &AddButton(row, name, caption, OnCanvas(125, y), size, style);
  };
  scene.UITopRow = &row;
  scene.MenuButton = add(0, "MenuButton", "Menu");
  scene.ReferenceButton = add(1, "ReferenceButton", "Levels");
  scene.BagButton = add(2, "BagButton", "Bag");
}

void BuildMoney(GameScene& scene) {
  Object& money = AddHudCanvas(scene.Root, "Money");
  // The coin and the figure hang on the well itself, so their positions count from its centre and
  // they move with it.
  Object& well = AddHudWell(money, OnCanvas(1770, 123), {220, 178}).Owner();
  AddImage(well, "Coin", "UI/Coin", {-58, 0});
  scene.Money = &money;
  // BuildGameManager copies this list, so a label has to be added before that runs to be among the
  // game's money texts.
  scene.MoneyTexts.push_back(
      &AddLabel(well, "MoneyText", "0", {36, 0}, {114, 110}, {.Size = 88, .Tint = Palettes::kMoney}));
}

void BuildTitle(GameScene& scene) {
  scene.ScreenTitle = &AddCanvas(scene.Root, "ScreenTitle", Layers::kProps, 10);
  // Starts empty. BuildGameFlow hands both the canvas and this label to the Transitioner.
  scene.ScreenTitleText =
      &AddLabel(*scene.ScreenTitle, "ScreenTitleText", "", OnCanvas(960, 268), {700, 80}, {.Size = 60});
}

}  // namespace

void BuildHud(GameScene& scene) {
  BuildButtons(scene);
  BuildMoney(scene);
  BuildTitle(scene);
  scene.SharedCanvas = &AddCanvas(scene.Root, "SharedCanvas", Layers::kControls);
}

}  // namespace odds
