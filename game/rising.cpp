// Rising targets: each rise tick lifts its target by Speed and respawns it at the top edge.
#include <iterator>

#include "assets/pictures.h"
#include "game/kavix_form.h"
#include "game/targets.h"

namespace {

// The slowest pace a respawn can give: intervals are drawn from 1 to this many ms.
constexpr int kLongestRiseIntervalMs = 30;

}  // namespace

void KavixForm::Timer1Timer() { RiseTick(1); }
void KavixForm::Timer2Timer() { RiseTick(2); }
void KavixForm::Timer3Timer() { RiseTick(3); }
void KavixForm::Timer4Timer() { RiseTick(4); }
void KavixForm::Timer5Timer() { RiseTick(5); }
void KavixForm::Timer6Timer() { RiseTick(6); }
void KavixForm::Timer7Timer() { RiseTick(7); }
void KavixForm::Timer8Timer() { RiseTick(8); }
void KavixForm::Timer9Timer() { RiseTick(9); }
void KavixForm::Timer10Timer() { RiseTick(10); }
void KavixForm::Timer11Timer() { RiseTick(11); }
void KavixForm::Timer12Timer() { RiseTick(12); }

void KavixForm::RiseTick(int target) {
  const TargetRow& row = kTargets[target - 1];
  tk::SpeedButton& button = *(this->*row.button);
  if (button.Top() > 0) button.SetTop(button.Top() - Speed);
  if (button.Top() > 0) return;

  // Respawn in one go, so the old face is never seen at the new depth or the other way.
  const int face = random_.Random(static_cast<int>(std::size(assets::kFaceNames)));
  // The loaded picture is a fresh one each time; the button keeps its own copy.
  button.SetGlyph(assets::LoadFacePicture(assets::kFaceNames[face]).value_or(tk::Bitmap{}));
  button.SetTop(random_.Random(row.respawn_depth_limit) + 1);
  // An interval equal to the current one leaves the clock's phase alone.
  (this->*row.rise_clock)->SetInterval(random_.Random(kLongestRiseIntervalMs) + 1);
  button.SetVisible(true);
}
