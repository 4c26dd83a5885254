// Drifting targets: now and then a step sideways by Speed, wrapping round the window.
#include "game/kavix_form.h"
#include "game/targets.h"

namespace {

constexpr int kDrawRange = 13;  // a draw from 0 to 12 equal to the target's number steps it
// A right-drifter comes back with its two rightmost columns peeking in at the left edge.
constexpr int kReenterLeft = -30;

}  // namespace

void KavixForm::Timer15Timer() { DriftTick(1); }
void KavixForm::Timer16Timer() { DriftTick(2); }
void KavixForm::Timer17Timer() { DriftTick(3); }
void KavixForm::Timer18Timer() { DriftTick(4); }
void KavixForm::Timer19Timer() { DriftTick(5); }
void KavixForm::Timer20Timer() { DriftTick(8); }
void KavixForm::Timer21Timer() { DriftTick(9); }
void KavixForm::Timer22Timer() { DriftTick(10); }
void KavixForm::Timer23Timer() { DriftTick(11); }
void KavixForm::Timer24Timer() { DriftTick(12); }

void KavixForm::DriftTick(int target) {
  const TargetRow& row = kTargets[target - 1];
  tk::SpeedButton& button = *(this->*row.button);
  const bool right = row.drift == Drift::kRight;
  if (random_.Random(kDrawRange) == target) button.SetLeft(button.Left() + (right ? Speed : -Speed));
  // The wrap applies whether or not the target stepped, against the width read now.
  const int w = Width();
  if (right && button.Left() >= w) button.SetLeft(kReenterLeft);
  if (!right && button.Left() <= 0) button.SetLeft(w);
}

void KavixForm::MarkUnseenDriftTicks() {
  // A drift tick moves its target sideways only: while the target is hidden, or wholly
  // above or below the playfield (as all of them stand at the title), nothing shows.
  for (const TargetRow& row : kTargets) {
    if (!row.drift_clock) continue;
    const tk::SpeedButton* button = this->*row.button;
    (this->*row.drift_clock)->Unseen = [this, button] {
      return !button->Showing() || button->Top() >= ClientHeight() || button->Top() + button->Height() <= 0;
    };
  }
}
