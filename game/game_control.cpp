// Game control: Start, the countdown that ends a game, and the speed-up.
#include <string>

#include "game/form1.h"
#include "game/targets.h"

namespace {

constexpr int kGameSeconds = 50;

// Start runs them in this order; a clock that already runs keeps its phase. The drift
// clocks are started too, so later games drift as the first one does.
constexpr tk::TTimer* TForm1::*kStartedByStart[] = {
    &TForm1::Timer1,  &TForm1::Timer2,  &TForm1::Timer3,  &TForm1::Timer4,  &TForm1::Timer5,
    &TForm1::Timer6,  &TForm1::Timer7,  &TForm1::Timer8,  &TForm1::Timer9,  &TForm1::Timer10,
    &TForm1::Timer11, &TForm1::Timer12, &TForm1::Timer13, &TForm1::Timer14, &TForm1::Timer15,
    &TForm1::Timer16, &TForm1::Timer17, &TForm1::Timer18, &TForm1::Timer19, &TForm1::Timer20,
    &TForm1::Timer21, &TForm1::Timer22, &TForm1::Timer23, &TForm1::Timer24,
};

// The end of a game stops them in this order, the countdown itself last.
constexpr tk::TTimer* TForm1::*kStoppedAtEnd[] = {
    &TForm1::Timer1,  &TForm1::Timer2,  &TForm1::Timer3,  &TForm1::Timer4,  &TForm1::Timer5,
    &TForm1::Timer6,  &TForm1::Timer7,  &TForm1::Timer8,  &TForm1::Timer9,  &TForm1::Timer10,
    &TForm1::Timer11, &TForm1::Timer12, &TForm1::Timer14, &TForm1::Timer15, &TForm1::Timer16,
    &TForm1::Timer17, &TForm1::Timer18, &TForm1::Timer19, &TForm1::Timer20, &TForm1::Timer21,
    &TForm1::Timer22, &TForm1::Timer23, &TForm1::Timer24, &TForm1::Timer13,
};

constexpr tk::THIGSpeedButton* TForm1::*kBadges[] = {
    &TForm1::HIGSpeedButton14, &TForm1::HIGSpeedButton15, &TForm1::HIGSpeedButton16,
    &TForm1::HIGSpeedButton17, &TForm1::HIGSpeedButton18,
};

}  // namespace

void TForm1::HIGSpeedButton13Click() {
  HitCount = 0;
  TimeLeft = kGameSeconds;
  Speed = 1;
  for (const TargetRow& target : kTargets) (this->*target.button)->SetTop(random_.Random(target.start_depth_limit));
  for (const TargetRow& target : kTargets) (this->*target.button)->SetEnabled(true);
  HIGSpeedButton19->SetEnabled(false);
  HIGSpeedButton19->SetVisible(false);
  for (auto clock : kStartedByStart) (this->*clock)->SetEnabled(true);
  PDJXPEdit1->Clear();
  PDJXPEdit2->Clear();
  for (auto badge : kBadges) (this->*badge)->SetVisible(false);
  Image1->SetVisible(false);
  PlayGameSound("Sound\\1.wav");
}

void TForm1::Timer13Timer() {
  TimeLeft = TimeLeft - 1;
  PDJXPEdit2->SetText("Время :  " + std::to_string(TimeLeft));
  if (TimeLeft != 0) return;
  for (auto clock : kStoppedAtEnd) (this->*clock)->SetEnabled(false);
  for (const TargetRow& target : kTargets) (this->*target.button)->SetEnabled(false);
}

void TForm1::Timer25Timer() { Speed = Speed + 1; }
