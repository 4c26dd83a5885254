// The badges as data: the HitCount each one is earned at, and which button shows it.
#pragma once

#include "game/form1.h"

struct MilestoneRow {
  int hits;
  tk::THIGSpeedButton* TForm1::*badge;
};

// The badges stand leftwards from the Start button in milestone order, so the one for 30
// is HIGSpeedButton18.
inline constexpr MilestoneRow kMilestones[] = {
    {10, &TForm1::HIGSpeedButton14}, {20, &TForm1::HIGSpeedButton15}, {30, &TForm1::HIGSpeedButton18},
    {40, &TForm1::HIGSpeedButton16}, {50, &TForm1::HIGSpeedButton17},
};
