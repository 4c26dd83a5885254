// Game control: Start, the countdown that ends a game, and the speed-up.
#include <string>

#include "game/awards.h"
#include "game/kavix_form.h"
#include "game/targets.h"

namespace {

constexpr int kGameSeconds = 50;

}  // namespace

void KavixForm::HIGSpeedButton13Click() {
  HitCount = 0;
  TimeLeft = kGameSeconds;
  Speed = 1;
  for (const TargetRow& target : kTargets) (this->*target.button)->SetTop(random_.Random(target.start_depth_limit));
  for (const TargetRow& target : kTargets) (this->*target.button)->SetEnabled(true);
  HIGSpeedButton19->SetEnabled(false);
  HIGSpeedButton19->SetVisible(false);
  // In this order; a clock that already runs keeps its phase. The drift clocks are
  // started too, so later games drift as the first one does.
  for (const TargetRow& target : kTargets) (this->*target.rise_clock)->SetEnabled(true);
  Timer13->SetEnabled(true);
  Timer14->SetEnabled(true);
  for (const TargetRow& target : kTargets) {
    if (target.drift_clock) (this->*target.drift_clock)->SetEnabled(true);
  }
  PDJXPEdit1->Clear();
  PDJXPEdit2->Clear();
  for (const MilestoneRow& milestone : kMilestones) (this->*milestone.badge)->SetVisible(false);
  Image1->SetVisible(false);
  PlayGameSound("Sound\\1.wav");
}

void KavixForm::Timer13Timer() {
  TimeLeft = TimeLeft - 1;
  PDJXPEdit2->SetText("Время :  " + std::to_string(TimeLeft));
  if (TimeLeft != 0) return;
  // The clocks stop in this order, the countdown itself last.
  for (const TargetRow& target : kTargets) (this->*target.rise_clock)->SetEnabled(false);
  Timer14->SetEnabled(false);
  for (const TargetRow& target : kTargets) {
    if (target.drift_clock) (this->*target.drift_clock)->SetEnabled(false);
  }
  Timer13->SetEnabled(false);
  for (const TargetRow& target : kTargets) (this->*target.button)->SetEnabled(false);
}

void KavixForm::Timer25Timer() { Speed = Speed + 1; }
