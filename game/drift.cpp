// Drifting targets: now and then a step sideways by Speed, wrapping round the window.
#include "game/form1.h"

namespace {

enum class Direction { kRight, kLeft };

struct DriftRow {
  tk::TTimer* TForm1::*clock;
  tk::THIGSpeedButton* TForm1::*button;
  int trigger;  // the draw from 0 to 12 that makes a step: the target's own number
  Direction direction;
};

// Drift clock Timer15 + i is row i. Targets 6 and 7 have none and never move sideways.
constexpr DriftRow kDrifts[] = {
    {&TForm1::Timer15, &TForm1::HIGSpeedButton1, 1, Direction::kRight},
    {&TForm1::Timer16, &TForm1::HIGSpeedButton2, 2, Direction::kRight},
    {&TForm1::Timer17, &TForm1::HIGSpeedButton3, 3, Direction::kRight},
    {&TForm1::Timer18, &TForm1::HIGSpeedButton4, 4, Direction::kRight},
    {&TForm1::Timer19, &TForm1::HIGSpeedButton5, 5, Direction::kRight},
    {&TForm1::Timer20, &TForm1::HIGSpeedButton8, 8, Direction::kLeft},
    {&TForm1::Timer21, &TForm1::HIGSpeedButton9, 9, Direction::kLeft},
    {&TForm1::Timer22, &TForm1::HIGSpeedButton10, 10, Direction::kLeft},
    {&TForm1::Timer23, &TForm1::HIGSpeedButton11, 11, Direction::kLeft},
    {&TForm1::Timer24, &TForm1::HIGSpeedButton12, 12, Direction::kLeft},
};

constexpr int kDrawRange = 13;
// A right-drifter comes back with its two rightmost columns peeking in at the left edge.
constexpr int kReenterLeft = -30;

}  // namespace

void TForm1::Timer15Timer() { DriftTick(15); }
void TForm1::Timer16Timer() { DriftTick(16); }
void TForm1::Timer17Timer() { DriftTick(17); }
void TForm1::Timer18Timer() { DriftTick(18); }
void TForm1::Timer19Timer() { DriftTick(19); }
void TForm1::Timer20Timer() { DriftTick(20); }
void TForm1::Timer21Timer() { DriftTick(21); }
void TForm1::Timer22Timer() { DriftTick(22); }
void TForm1::Timer23Timer() { DriftTick(23); }
void TForm1::Timer24Timer() { DriftTick(24); }

void TForm1::DriftTick(int drift_clock) {
  const DriftRow& row = kDrifts[drift_clock - 15];
  tk::THIGSpeedButton& button = *(this->*row.button);
  const bool right = row.direction == Direction::kRight;
  if (random_.Random(kDrawRange) == row.trigger) button.SetLeft(button.Left() + (right ? Speed : -Speed));
  // The wrap applies whether or not the target stepped, against the width read now.
  const int w = Width();
  if (right && button.Left() >= w) button.SetLeft(kReenterLeft);
  if (!right && button.Left() <= 0) button.SetLeft(w);
}

void TForm1::MarkUnseenDriftTicks() {
  // A drift tick moves its target sideways only: while the target is hidden, or wholly
  // above or below the playfield (as all of them stand at the title), nothing shows.
  for (const DriftRow& row : kDrifts) {
    const tk::THIGSpeedButton* button = this->*row.button;
    (this->*row.clock)->Unseen = [this, button] {
      return !button->Showing() || button->Top() >= ClientHeight() || button->Top() + button->Height() <= 0;
    };
  }
}
