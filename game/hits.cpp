// Hits and awards: a click on a target scores it; the award watch shows the badges.
#include <string>

#include "game/awards.h"
#include "game/kavix_form.h"

void KavixForm::OnTargetClick(int target) {
  hit_count = hit_count + 1;
  hits_display->SetText("Попадания:  " + std::to_string(hit_count));
  // Only hidden: the target climbs on unseen and shows again at its next respawn.
  targets[target - 1]->SetVisible(false);
  PlayGameSound("Sound\\2.wav");
}

void KavixForm::OnAwardWatchTick() {
  // Reached, not equalled: two quick hits from 9 to 11 still earn the badge for 10.
  for (int m = 0; m < kBadgeCount; ++m) {
    if (hit_count >= kMilestoneHits[m]) badges[m]->SetVisible(true);
  }
}

void KavixForm::MarkUnseenAwardTicks() {
  // The award watch only shows badges: while every badge earned already shows, it
  // changes nothing.
  award_watch->Unseen = [this] {
    for (int m = 0; m < kBadgeCount; ++m) {
      if (hit_count >= kMilestoneHits[m] && !badges[m]->Visible()) return false;
    }
    return true;
  };
}
