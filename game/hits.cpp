// Hits and awards: a click on a target scores it; the award watch shows the badges.
#include <string>

#include "game/awards.h"
#include "game/kavix_form.h"
#include "game/targets.h"

void KavixForm::HIGSpeedButton1Click() { Hit(1); }
void KavixForm::HIGSpeedButton2Click() { Hit(2); }
void KavixForm::HIGSpeedButton3Click() { Hit(3); }
void KavixForm::HIGSpeedButton4Click() { Hit(4); }
void KavixForm::HIGSpeedButton5Click() { Hit(5); }
void KavixForm::HIGSpeedButton6Click() { Hit(6); }
void KavixForm::HIGSpeedButton7Click() { Hit(7); }
void KavixForm::HIGSpeedButton8Click() { Hit(8); }
void KavixForm::HIGSpeedButton9Click() { Hit(9); }
void KavixForm::HIGSpeedButton10Click() { Hit(10); }
void KavixForm::HIGSpeedButton11Click() { Hit(11); }
void KavixForm::HIGSpeedButton12Click() { Hit(12); }

void KavixForm::Hit(int target) {
  HitCount = HitCount + 1;
  PDJXPEdit1->SetText("Попадания:  " + std::to_string(HitCount));
  // Only hidden: the target climbs on unseen and shows again at its next respawn.
  (this->*kTargets[target - 1].button)->SetVisible(false);
  PlayGameSound("Sound\\2.wav");
}

void KavixForm::Timer14Timer() {
  // Reached, not equalled: two quick hits from 9 to 11 still earn the badge for 10.
  for (const MilestoneRow& milestone : kMilestones) {
    if (HitCount >= milestone.hits) (this->*milestone.badge)->SetVisible(true);
  }
}

void KavixForm::MarkUnseenAwardTicks() {
  // The award watch only shows badges: while every badge earned already shows, it
  // changes nothing.
  Timer14->Unseen = [this] {
    for (const MilestoneRow& milestone : kMilestones) {
      if (HitCount >= milestone.hits && !(this->*milestone.badge)->Visible()) return false;
    }
    return true;
  };
}
