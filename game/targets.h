// The twelve targets as data: each one's button, rise clock and depth limits.
#pragma once

#include "game/form1.h"

struct TargetRow {
  tk::THIGSpeedButton* TForm1::*button;
  tk::TTimer* TForm1::*rise_clock;
  int start_depth_limit;    // Start puts the target at a Top from 0 to this - 1
  int respawn_depth_limit;  // a respawn puts it at a Top from 1 to this
};

// Target n is row n - 1. Target 11's start limit really is 8320: it may stay down out of
// sight for a whole game. Target 12 respawns no deeper than 789.
inline constexpr TargetRow kTargets[12] = {
    {&TForm1::HIGSpeedButton1, &TForm1::Timer1, 800, 800},
    {&TForm1::HIGSpeedButton2, &TForm1::Timer2, 700, 700},
    {&TForm1::HIGSpeedButton3, &TForm1::Timer3, 800, 600},
    {&TForm1::HIGSpeedButton4, &TForm1::Timer4, 900, 800},
    {&TForm1::HIGSpeedButton5, &TForm1::Timer5, 750, 750},
    {&TForm1::HIGSpeedButton6, &TForm1::Timer6, 680, 850},
    {&TForm1::HIGSpeedButton7, &TForm1::Timer7, 870, 650},
    {&TForm1::HIGSpeedButton8, &TForm1::Timer8, 730, 700},
    {&TForm1::HIGSpeedButton9, &TForm1::Timer9, 800, 600},
    {&TForm1::HIGSpeedButton10, &TForm1::Timer10, 610, 640},
    {&TForm1::HIGSpeedButton11, &TForm1::Timer11, 8320, 560},
    {&TForm1::HIGSpeedButton12, &TForm1::Timer12, 710, 789},
};
