// The badges as data: the HitCount each one is earned at, and which button shows it.
#pragma once

#include "game/kavix_form.h"

struct MilestoneRow {
  int hits;
  tk::SpeedButton* KavixForm::*badge;
};

// The badges stand leftwards from the Start button in milestone order, so the one for 30
// is HIGSpeedButton18.
inline constexpr MilestoneRow kMilestones[] = {
    {10, &KavixForm::HIGSpeedButton14}, {20, &KavixForm::HIGSpeedButton15}, {30, &KavixForm::HIGSpeedButton18},
    {40, &KavixForm::HIGSpeedButton16}, {50, &KavixForm::HIGSpeedButton17},
};
