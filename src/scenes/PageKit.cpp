/*
 * Builds pages in layers: an overlay with a dimmer and a modal box, then a sheet with a heading
 * inside the box, then footer buttons on the sheet. A page starts inactive and transparent, and
 * its overlay's Show side is left to the caller, while the close button is tied to Hide.
 */
#include "scenes/PageKit.h"

namespace odds {

namespace {
constexpr float kSlideSeconds = 0.4f;
constexpr Color kDimmer = Color::Hex(0x04161A);
constexpr Vec2 kFooterButton{340, 92};
}  // namespace

ScreenOverlay& AddOverlay(Object& parent, std::string name, int order) {
  Object& canvas = AddCanvas(parent, std::move(name), Layers::kPages, order);
  auto& overlay = canvas.Add<ScreenOverlay>();
  overlay.Duration = kSlideSeconds;

  overlay.Overlay =
      AddImage(canvas, "Dimmer", "UI/Square", {}, Camera::kStageSize * kCanvasUnits, kDimmer.WithAlpha(0));
  overlay.Overlay->FillsView = true;
  overlay.Overlay->BlocksPointer = true;

  // Starts at the overlay's own starting height, so that its slide has somewhere to come from.
  overlay.Modal = AddBox(canvas, "Modal", {0, overlay.StartingPosition}, Camera::kGameSize * kCanvasUnits);
  overlay.CanvasGroup = overlay.Modal->Add<CanvasGroup>();
  overlay.CanvasGroup->Alpha = 0;
  canvas.SetActive(false);
  return overlay;
}

Page AddPage(Object& parent, std::string name, std::string title, Vec2 size, int order) {
  ScreenOverlay& overlay = AddOverlay(parent, std::move(name), order);
  AddShadow(*overlay.Modal, {}, size);
  Object& sheet = AddImage(*overlay.Modal, "Sheet", "UI/Page", {}, size).Owner();

  const float top = size.y / 2;
  Label& heading = AddLabel(sheet, "Title", std::move(title), {0, top - 84}, {size.x - 140, 80},
                            {.Size = 64, .Tint = Palettes::kInk});
  AddImage(sheet, "Rule", "UI/Square", {0, top - 134}, {size.x - 140, 4}, Palettes::kDanger);
  return {overlay, sheet, heading};
}

Button& AddFooterButton(const Page& page, std::string name, std::string caption) {
  // The sheet's origin is its middle, so this centre lies 104 above the bottom edge: -296 on a
  // sheet 800 high.
  return AddButton(page.Sheet, std::move(name), std::move(caption), {0, 104 - page.Sheet.Size.y / 2},
                   kFooterButton, kGoButton);
}

Button& AddCloseButton(const Page& page, std::string caption) {
  Button& button = AddFooterButton(page, "CloseButton", std::move(caption));
  button.OnClick.Add(&page.Overlay, &ScreenOverlay::Hide);
  return button;
}

}  // namespace odds
