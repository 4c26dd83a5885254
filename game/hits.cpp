// Hits and awards: a click on a target scores it; the award watch shows the badges.
#include <string>

#include "game/awards.h"
#include "game/form1.h"
#include "game/targets.h"

void TForm1::HIGSpeedButton1Click() { Hit(1); }
void TForm1::HIGSpeedButton2Click() { Hit(2); }
void TForm1::HIGSpeedButton3Click() { Hit(3); }
void TForm1::HIGSpeedButton4Click() { Hit(4); }
void TForm1::HIGSpeedButton5Click() { Hit(5); }
void TForm1::HIGSpeedButton6Click() { Hit(6); }
void TForm1::HIGSpeedButton7Click() { Hit(7); }
void TForm1::HIGSpeedButton8Click() { Hit(8); }
void TForm1::HIGSpeedButton9Click() { Hit(9); }
void TForm1::HIGSpeedButton10Click() { Hit(10); }
void TForm1::HIGSpeedButton11Click() { Hit(11); }
void TForm1::HIGSpeedButton12Click() { Hit(12); }

void TForm1::Hit(int target) {
  HitCount = HitCount + 1;
  PDJXPEdit1->SetText("Попадания:  " + std::to_string(HitCount));
  // Only hidden: the target climbs on unseen and shows again at its next respawn.
  (this->*kTargets[target - 1].button)->SetVisible(false);
  PlayGameSound("Sound\\2.wav");
}

void TForm1::Timer14Timer() {
  // Reached, not equalled: two quick hits from 9 to 11 still earn the badge for 10.
  for (const MilestoneRow& milestone : kMilestones) {
    if (HitCount >= milestone.hits) (this->*milestone.badge)->SetVisible(true);
  }
}

void TForm1::MarkUnseenAwardTicks() {
  // The award watch only shows badges: while every badge earned already shows, it
  // changes nothing.
  Timer14->Unseen = [this] {
    for (const MilestoneRow& milestone : kMilestones) {
      if (HitCount >= milestone.hits && !(this->*milestone.badge)->Visible()) return false;
    }
    return true;
  };
}
