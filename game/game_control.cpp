// Game control: Start, the countdown that ends a game, and the speed-up.
#include <string>

#include "game/kavix_form.h"
#include "game/targets.h"

namespace {

constexpr int kGameSeconds = 50;

}  // namespace

void KavixForm::OnStartClick() {
  hit_count = 0;
  time_left = kGameSeconds;
  speed = 1;
  for (int t = 0; t < kTargetCount; ++t) targets[t]->SetTop(random_.Random(kTargets[t].start_depth_limit));
  for (tk::SpeedButton* target : targets) target->SetEnabled(true);
  credit_strip->SetEnabled(false);
  credit_strip->SetVisible(false);
  // In this order; a clock that already runs keeps its phase. The drift clocks are
  // started too, so later games drift as the first one does.
  for (tk::Timer* rise : rise_clocks) rise->SetEnabled(true);
  countdown->SetEnabled(true);
  award_watch->SetEnabled(true);
  for (tk::Timer* drift : drift_clocks) {
    if (drift) drift->SetEnabled(true);
  }
  hits_display->Clear();
  time_display->Clear();
  for (tk::SpeedButton* badge : badges) badge->SetVisible(false);
  title_picture->SetVisible(false);
  PlayGameSound("Sound\\1.wav");
}

void KavixForm::OnCountdownTick() {
  time_left = time_left - 1;
  time_display->SetText("Время :  " + std::to_string(time_left));
  if (time_left != 0) return;
  // The clocks stop in this order, the countdown itself last.
  for (tk::Timer* rise : rise_clocks) rise->SetEnabled(false);
  award_watch->SetEnabled(false);
  for (tk::Timer* drift : drift_clocks) {
    if (drift) drift->SetEnabled(false);
  }
  countdown->SetEnabled(false);
  for (tk::SpeedButton* target : targets) target->SetEnabled(false);
}

void KavixForm::OnSpeedUpTick() { speed = speed + 1; }
