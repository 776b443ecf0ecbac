/*
 * A failed write enters through the static SaveFailed, and one tween sequence then fades the
 * banner in, waits and calls Dismiss. Show sets _shown and nothing here clears it, so later
 * failures are dropped.
 */
#include "presentation/SaveNotice.h"

#include <fmt/core.h>

#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"

namespace odds {

void SaveNotice::SaveFailed(Files::Fault fault) {
  SaveNotice* notice = TryGetInstance();
  if (notice && !notice->_shown) notice->Show(fault);
}

std::string SaveNotice::LineFor(Files::Fault fault) {
  const std::string_view cause = Files::Describe(fault);
  return cause.empty() ? "Your progress can't be saved."
                       : fmt::format("Your progress can't be saved: {}.", cause);
}

void SaveNotice::HandleAwake() {
  Owner().KeepAcrossScenes();
  Banner->SetActive(false);
}

void SaveNotice::Show(Files::Fault fault) {
  _shown = true;
  Text->Text = LineFor(fault);
  Banner->Alpha = 0;
  Banner->SetActive(true);
  _showing = Sequence()
                 .Append(FadeGroup(Banner, 1, FadeSeconds))
                 .AppendInterval(ShowSeconds)
                 .AppendCallback(this, [this] { Dismiss(); });
}

void SaveNotice::Dismiss() {
  if (!Banner->Owner().IsActiveSelf()) return;
  // A tap can come during the wait. Killing the sequence stops its callback from starting the fade
  // out a second time.
  _showing.Kill();
  _showing = FadeGroup(Banner, 0, FadeSeconds).OnComplete(this, [this] { Banner->SetActive(false); });
}

}  // namespace odds
