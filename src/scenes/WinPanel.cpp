// The receipt that slides in over the field when a match is won.
#include "engine/platform/Resources.h"
#include "match/MatchManager.h"
#include "match/RoundWinPanel.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"

namespace odds {
namespace {

// The three labels of a line are laid out to fill this width exactly, so changing it means moving
// them as well.
constexpr float kLineWidth = 620;
constexpr Color kCashInk = Color::Hex(0x1B7F45);

EarningLineItem& BuildLine(Object& object, float textSize) {
  const float height = textSize * 1.4f;
  object.Size = {kLineWidth, height};
  auto& line = object.Add<EarningLineItem>();
  line.NameLabel = AddLabel(object, "Name", "", {-64, 0}, {380, height},
                            {.Size = textSize, .Tint = Palettes::kInk, .Horizontal = Align::Start});
  line.QuantityLabel =
      AddLabel(object, "Quantity", "", {-288, 0}, {44, height}, {.Size = textSize, .Tint = Palettes::kMult});
  line.AmountLabel = AddLabel(object, "Amount", "", {220, 0}, {180, height},
                              {.Size = textSize, .Tint = kCashInk, .Horizontal = Align::End});
  line.CashSounds = Resources::Clips("Sounds/Earning");
  return line;
}

// The box is taller than the stroke: 24 against 4 leaves 10 clear above and below it in the
// sheet's column.
void AddRule(Object& sheet) {
  Object& gap = AddBox(sheet, "Rule", {}, {kLineWidth, 24});
  AddImage(gap, "Line", "UI/Square", {}, {kLineWidth, 4}, Palettes::kFadedInk.WithAlpha(0.3f));
}

// The paper is as tall as its lines.
Object& AddSheet(Object& canvas) {
  // The box starts without a size because the layout group fits it to its children in both
  // directions. Shadow and paper carry a Backdrop, unlike the receipt's lines.
  Object& sheet = AddBox(canvas, "Sheet", OnCanvas(960, 730), {});
  auto& column = sheet.Add<LayoutGroup>();
  column.FitsWidth = column.FitsHeight = true;
  column.Padding = {60, 34};
  AddShadow(sheet, {}, {}).Owner().Add<Backdrop>().Margin = {30, 30};
  AddImage(sheet, "Paper", "Table/Letter").Owner().Add<Backdrop>();
  return sheet;
}

}  // namespace

void BuildWinPanel(GameScene& scene) {
  // Parked one stage height below the root's origin.
  scene.MatchWinPanel = &scene.Root.AddChild("MatchWinPanel", {0, -Camera::kStageSize.y});
  auto& panel = scene.MatchWinPanel->Add<RoundWinPanel>();
  Object& sheet = AddSheet(AddCanvas(*scene.MatchWinPanel, "Receipt", Layers::kFront));

  Object& ribbon =
      AddImage(AddBox(sheet, "Header", {}, {kLineWidth, 96}), "Ribbon", "UI/Ribbon", {0, 28}).Owner();
  panel.Title = AddLabel(ribbon, "Title", "Round Cleared!", {0, 16}, {600, 90},
                         {.Size = 72, .Tint = kWhite, .Outlined = true});
  panel.LineItemParent = sheet;
  // Read after the header and before the rule and total are added, so it names the slot between
  // them. Adding the rule earlier would shift that slot below it.
  panel.StartSiblingIndex = sheet.ChildCount();
  panel.LineItemPrefab = [](Object& object) -> EarningLineItem& { return BuildLine(object, 40); };
  AddRule(sheet);
  panel.Total = BuildLine(sheet.AddChild("Total"), 52);

  Object& footer = AddBox(sheet, "Footer", {}, {kLineWidth, 116});
  Button& collect = AddButton(footer, "CollectRewardsButton", "", {0, -6}, {420, 96}, kGoButton);
  // The button starts out dead. The panel and the match both get this same button, so whichever of
  // them enables it does so for both.
  collect.Interactable = false;
  collect.Owner().Add<CanvasGroup>();
  panel.CompleteButton = collect.Owner();
  panel.CompleteButtonText = CaptionOf(collect);
  scene.Match->CollectRewardsButton = collect;
  scene.MatchWinPanel->SetActive(false);
}

}  // namespace odds
