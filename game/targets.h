// The twelve targets as data: each row holds everything one target has of its own, and
// every per-target list of the game (controls, clocks, what Start and the end of a game
// run) is read from these rows. Target n is row n - 1, as in the form's arrays.
#pragma once

#include "toolkit/geometry.h"

// Which way a drifting target steps, wrapping round the window.
enum class Drift { kNone, kRight, kLeft };

struct TargetRow {
  tk::Rect bounds;          // as designed: below the playfield until Start draws its depth
  const char* picture;      // its first face, a resource name
  int start_depth_limit;    // Start puts the target at a Top from 0 to this - 1
  int respawn_depth_limit;  // a respawn puts it at a Top from 1 to this
  Drift drift;
};

// Both the rise clocks and the drift clocks tick every beat.
inline constexpr int kRiseIntervalMs = 15;
inline constexpr int kDriftIntervalMs = 15;

// Target 11's start limit really is 8320: it may stay down out of sight for a whole
// game. Target 12 respawns no deeper than 789. Targets 6 and 7 never move sideways.
inline constexpr TargetRow kTargets[12] = {
    {{24, 528, 32, 32}, "TARGET1", 800, 800, Drift::kRight},
    {{80, 520, 32, 32}, "TARGET2", 700, 700, Drift::kRight},
    {{120, 520, 32, 32}, "TARGET3", 800, 600, Drift::kRight},
    {{152, 520, 32, 32}, "TARGET4", 900, 800, Drift::kRight},
    {{200, 520, 32, 32}, "TARGET5", 750, 750, Drift::kRight},
    {{248, 520, 32, 32}, "TARGET6", 680, 850, Drift::kNone},
    {{296, 520, 32, 32}, "TARGET7", 870, 650, Drift::kNone},
    {{336, 520, 32, 32}, "TARGET8", 730, 700, Drift::kLeft},
    {{376, 528, 32, 32}, "TARGET9", 800, 600, Drift::kLeft},
    {{424, 528, 32, 32}, "TARGET10", 610, 640, Drift::kLeft},
    {{480, 528, 32, 32}, "TARGET11", 8320, 560, Drift::kLeft},
    {{528, 528, 32, 32}, "TARGET12", 710, 789, Drift::kLeft},
};
