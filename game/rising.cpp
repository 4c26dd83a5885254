// Rising targets: each rise tick lifts its target by Speed and respawns it at the top edge.
#include <iterator>

#include "assets/pictures.h"
#include "game/form1.h"
#include "game/targets.h"

namespace {

// The slowest pace a respawn can give: intervals are drawn from 1 to this many ms.
constexpr int kLongestRiseIntervalMs = 30;

}  // namespace

void TForm1::Timer1Timer() { RiseTick(1); }
void TForm1::Timer2Timer() { RiseTick(2); }
void TForm1::Timer3Timer() { RiseTick(3); }
void TForm1::Timer4Timer() { RiseTick(4); }
void TForm1::Timer5Timer() { RiseTick(5); }
void TForm1::Timer6Timer() { RiseTick(6); }
void TForm1::Timer7Timer() { RiseTick(7); }
void TForm1::Timer8Timer() { RiseTick(8); }
void TForm1::Timer9Timer() { RiseTick(9); }
void TForm1::Timer10Timer() { RiseTick(10); }
void TForm1::Timer11Timer() { RiseTick(11); }
void TForm1::Timer12Timer() { RiseTick(12); }

void TForm1::RiseTick(int target) {
  const TargetRow& row = kTargets[target - 1];
  tk::THIGSpeedButton& button = *(this->*row.button);
  if (button.Top() > 0) button.SetTop(button.Top() - Speed);
  if (button.Top() > 0) return;

  // Respawn in one go, so the old face is never seen at the new depth or the other way.
  const int face = random_.Random(static_cast<int>(std::size(assets::kFaceNames)));
  // The loaded picture is a fresh one each time; the button keeps its own copy.
  button.SetGlyph(assets::LoadFacePicture(assets::kFaceNames[face]).value_or(tk::TBitmap{}));
  button.SetTop(random_.Random(row.respawn_depth_limit) + 1);
  // An interval equal to the current one leaves the clock's phase alone.
  (this->*row.rise_clock)->SetInterval(random_.Random(kLongestRiseIntervalMs) + 1);
  button.SetVisible(true);
}
