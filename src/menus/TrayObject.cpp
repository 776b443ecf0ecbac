/*
 * Fills a card with the tray's own texts and picture or, for a locked tray, with fixed wording and
 * a grey tint.
 */
#include "menus/TrayObject.h"

#include "engine/draw/Label.h"
#include "engine/ui/Canvas.h"
#include "items/Tray.h"

namespace odds {

void TrayObject::SetData(const TrayData& tray, bool isLocked) {
  nameText->Text = isLocked ? "Locked" : tray.Name;
  descriptionText->Text = isLocked ? "Beat a run with the previous tray." : tray.Description;
  image->Sprite = tray.Image;
  image->Tint = isLocked ? Color{0.5f, 0.5f, 0.5f} : kWhite;
  // Without a lock icon the picture stays visible, so the grey tint is what marks it as locked.
  if (lockIcon) {
    lockIcon->SetActive(isLocked);
    image->SetActive(!isLocked);
  }
}

}  // namespace odds
