// The twelve targets as data: each row holds everything one target has of its own, and
// every per-target list of the game (controls, clocks, what Start and the end of a game
// run) is read from these rows. The controls keep their own names: a row says which.
#pragma once

#include "game/form1.h"
#include "toolkit/geometry.h"

using TargetButton = tk::THIGSpeedButton* TForm1::*;
using TargetClock = tk::TTimer* TForm1::*;
using TargetHandler = void (TForm1::*)();

// Which way a drifting target steps, wrapping round the window.
enum class Drift { kNone, kRight, kLeft };

struct TargetRow {
  TargetButton button;
  TargetHandler on_click;
  tk::Rect bounds;      // as designed: below the playfield until Start draws its depth
  const char* picture;  // its first face, a resource name
  TargetClock rise_clock;
  TargetHandler on_rise;
  int start_depth_limit;    // Start puts the target at a Top from 0 to this - 1
  int respawn_depth_limit;  // a respawn puts it at a Top from 1 to this
  Drift drift;
  TargetClock drift_clock;  // nullptr when it does not drift
  TargetHandler on_drift;
};

// Both the rise clocks and the drift clocks tick every beat.
inline constexpr int kRiseIntervalMs = 15;
inline constexpr int kDriftIntervalMs = 15;

// Target n is row n - 1. Target 11's start limit really is 8320: it may stay down out of
// sight for a whole game. Target 12 respawns no deeper than 789. Targets 6 and 7 never
// move sideways; the drift clocks Timer15 to Timer24 belong to the others in order.
inline constexpr TargetRow kTargets[12] = {
    {&TForm1::HIGSpeedButton1, &TForm1::HIGSpeedButton1Click, {24, 528, 32, 32}, "TARGET1",
     &TForm1::Timer1, &TForm1::Timer1Timer, 800, 800, Drift::kRight, &TForm1::Timer15, &TForm1::Timer15Timer},
    {&TForm1::HIGSpeedButton2, &TForm1::HIGSpeedButton2Click, {80, 520, 32, 32}, "TARGET2",
     &TForm1::Timer2, &TForm1::Timer2Timer, 700, 700, Drift::kRight, &TForm1::Timer16, &TForm1::Timer16Timer},
    {&TForm1::HIGSpeedButton3, &TForm1::HIGSpeedButton3Click, {120, 520, 32, 32}, "TARGET3",
     &TForm1::Timer3, &TForm1::Timer3Timer, 800, 600, Drift::kRight, &TForm1::Timer17, &TForm1::Timer17Timer},
    {&TForm1::HIGSpeedButton4, &TForm1::HIGSpeedButton4Click, {152, 520, 32, 32}, "TARGET4",
     &TForm1::Timer4, &TForm1::Timer4Timer, 900, 800, Drift::kRight, &TForm1::Timer18, &TForm1::Timer18Timer},
    {&TForm1::HIGSpeedButton5, &TForm1::HIGSpeedButton5Click, {200, 520, 32, 32}, "TARGET5",
     &TForm1::Timer5, &TForm1::Timer5Timer, 750, 750, Drift::kRight, &TForm1::Timer19, &TForm1::Timer19Timer},
    {&TForm1::HIGSpeedButton6, &TForm1::HIGSpeedButton6Click, {248, 520, 32, 32}, "TARGET6",
     &TForm1::Timer6, &TForm1::Timer6Timer, 680, 850, Drift::kNone, nullptr, nullptr},
    {&TForm1::HIGSpeedButton7, &TForm1::HIGSpeedButton7Click, {296, 520, 32, 32}, "TARGET7",
     &TForm1::Timer7, &TForm1::Timer7Timer, 870, 650, Drift::kNone, nullptr, nullptr},
    {&TForm1::HIGSpeedButton8, &TForm1::HIGSpeedButton8Click, {336, 520, 32, 32}, "TARGET8",
     &TForm1::Timer8, &TForm1::Timer8Timer, 730, 700, Drift::kLeft, &TForm1::Timer20, &TForm1::Timer20Timer},
    {&TForm1::HIGSpeedButton9, &TForm1::HIGSpeedButton9Click, {376, 528, 32, 32}, "TARGET9",
     &TForm1::Timer9, &TForm1::Timer9Timer, 800, 600, Drift::kLeft, &TForm1::Timer21, &TForm1::Timer21Timer},
    {&TForm1::HIGSpeedButton10, &TForm1::HIGSpeedButton10Click, {424, 528, 32, 32}, "TARGET10",
     &TForm1::Timer10, &TForm1::Timer10Timer, 610, 640, Drift::kLeft, &TForm1::Timer22, &TForm1::Timer22Timer},
    {&TForm1::HIGSpeedButton11, &TForm1::HIGSpeedButton11Click, {480, 528, 32, 32}, "TARGET11",
     &TForm1::Timer11, &TForm1::Timer11Timer, 8320, 560, Drift::kLeft, &TForm1::Timer23, &TForm1::Timer23Timer},
    {&TForm1::HIGSpeedButton12, &TForm1::HIGSpeedButton12Click, {528, 528, 32, 32}, "TARGET12",
     &TForm1::Timer12, &TForm1::Timer12Timer, 710, 789, Drift::kLeft, &TForm1::Timer24, &TForm1::Timer24Timer},
};
