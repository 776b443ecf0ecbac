#include "presentation/SaveNotice.h"

#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"

namespace odds {

void SaveNotice::SaveFailed() {
  SaveNotice* notice = TryGetInstance();
  if (notice && !notice->_shown) notice->Show();
}

void SaveNotice::HandleAwake() {
  Owner().KeepAcrossScenes();
  Banner->SetActive(false);
}

void SaveNotice::Show() {
  _shown = true;
  Banner->Alpha = 0;
  Banner->SetActive(true);
  _showing = Sequence()
                 .Append(FadeGroup(Banner, 1, FadeSeconds))
                 .AppendInterval(ShowSeconds)
                 .AppendCallback(this, [this] { Dismiss(); });
}

void SaveNotice::Dismiss() {
  if (!Banner->Owner().IsActiveSelf()) return;
  _showing.Kill();
  _showing = FadeGroup(Banner, 0, FadeSeconds).OnComplete(this, [this] { Banner->SetActive(false); });
}

}  // namespace odds
