// The twelve targets as data: each row holds everything one target has of its own, and
// every per-target list of the game (controls, clocks, what Start and the end of a game
// run) is read from these rows. The controls keep their own names: a row says which.
#pragma once

#include "game/kavix_form.h"
#include "toolkit/geometry.h"

using TargetButton = tk::SpeedButton* KavixForm::*;
using TargetClock = tk::Timer* KavixForm::*;
using TargetHandler = void (KavixForm::*)();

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
    {&KavixForm::HIGSpeedButton1, &KavixForm::HIGSpeedButton1Click, {24, 528, 32, 32}, "TARGET1",
     &KavixForm::Timer1, &KavixForm::Timer1Timer, 800, 800, Drift::kRight, &KavixForm::Timer15, &KavixForm::Timer15Timer},
    {&KavixForm::HIGSpeedButton2, &KavixForm::HIGSpeedButton2Click, {80, 520, 32, 32}, "TARGET2",
     &KavixForm::Timer2, &KavixForm::Timer2Timer, 700, 700, Drift::kRight, &KavixForm::Timer16, &KavixForm::Timer16Timer},
    {&KavixForm::HIGSpeedButton3, &KavixForm::HIGSpeedButton3Click, {120, 520, 32, 32}, "TARGET3",
     &KavixForm::Timer3, &KavixForm::Timer3Timer, 800, 600, Drift::kRight, &KavixForm::Timer17, &KavixForm::Timer17Timer},
    {&KavixForm::HIGSpeedButton4, &KavixForm::HIGSpeedButton4Click, {152, 520, 32, 32}, "TARGET4",
     &KavixForm::Timer4, &KavixForm::Timer4Timer, 900, 800, Drift::kRight, &KavixForm::Timer18, &KavixForm::Timer18Timer},
    {&KavixForm::HIGSpeedButton5, &KavixForm::HIGSpeedButton5Click, {200, 520, 32, 32}, "TARGET5",
     &KavixForm::Timer5, &KavixForm::Timer5Timer, 750, 750, Drift::kRight, &KavixForm::Timer19, &KavixForm::Timer19Timer},
    {&KavixForm::HIGSpeedButton6, &KavixForm::HIGSpeedButton6Click, {248, 520, 32, 32}, "TARGET6",
     &KavixForm::Timer6, &KavixForm::Timer6Timer, 680, 850, Drift::kNone, nullptr, nullptr},
    {&KavixForm::HIGSpeedButton7, &KavixForm::HIGSpeedButton7Click, {296, 520, 32, 32}, "TARGET7",
     &KavixForm::Timer7, &KavixForm::Timer7Timer, 870, 650, Drift::kNone, nullptr, nullptr},
    {&KavixForm::HIGSpeedButton8, &KavixForm::HIGSpeedButton8Click, {336, 520, 32, 32}, "TARGET8",
     &KavixForm::Timer8, &KavixForm::Timer8Timer, 730, 700, Drift::kLeft, &KavixForm::Timer20, &KavixForm::Timer20Timer},
    {&KavixForm::HIGSpeedButton9, &KavixForm::HIGSpeedButton9Click, {376, 528, 32, 32}, "TARGET9",
     &KavixForm::Timer9, &KavixForm::Timer9Timer, 800, 600, Drift::kLeft, &KavixForm::Timer21, &KavixForm::Timer21Timer},
    {&KavixForm::HIGSpeedButton10, &KavixForm::HIGSpeedButton10Click, {424, 528, 32, 32}, "TARGET10",
     &KavixForm::Timer10, &KavixForm::Timer10Timer, 610, 640, Drift::kLeft, &KavixForm::Timer22, &KavixForm::Timer22Timer},
    {&KavixForm::HIGSpeedButton11, &KavixForm::HIGSpeedButton11Click, {480, 528, 32, 32}, "TARGET11",
     &KavixForm::Timer11, &KavixForm::Timer11Timer, 8320, 560, Drift::kLeft, &KavixForm::Timer23, &KavixForm::Timer23Timer},
    {&KavixForm::HIGSpeedButton12, &KavixForm::HIGSpeedButton12Click, {528, 528, 32, 32}, "TARGET12",
     &KavixForm::Timer12, &KavixForm::Timer12Timer, 710, 789, Drift::kLeft, &KavixForm::Timer24, &KavixForm::Timer24Timer},
};
