// Drifting targets: now and then a step sideways by the speed, wrapping round the window.
#include "game/kavix_form.h"
#include "game/targets.h"

namespace {

constexpr int kDrawRange = 13;  // a draw from 0 to 12 equal to the target's number steps it
// A right-drifter comes back with its two rightmost columns peeking in at the left edge.
constexpr int kReenterLeft = -30;

}  // namespace

void KavixForm::OnDriftTick(int target) {
  const TargetRow& row = kTargets[target - 1];
  tk::SpeedButton& button = *targets[target - 1];
  const bool right = row.drift == Drift::kRight;
  if (random_.Random(kDrawRange) == target) button.SetLeft(button.Left() + (right ? speed : -speed));
  // The wrap applies whether or not the target stepped, against the width read now.
  const int w = Width();
  if (right && button.Left() >= w) button.SetLeft(kReenterLeft);
  if (!right && button.Left() <= 0) button.SetLeft(w);
}

void KavixForm::MarkUnseenDriftTicks() {
  // A drift tick moves its target sideways only: while the target is hidden, or wholly
  // above or below the playfield (as all of them stand at the title), nothing shows.
  for (int t = 0; t < kTargetCount; ++t) {
    if (!drift_clocks[t]) continue;
    const tk::SpeedButton* button = targets[t];
    drift_clocks[t]->Unseen = [this, button] {
      return !button->Showing() || button->Top() >= ClientHeight() || button->Top() + button->Height() <= 0;
    };
  }
}
