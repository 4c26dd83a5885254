// Rising targets: each rise tick lifts its target by the speed and respawns it at the top edge.
#include <iterator>

#include "assets/pictures.h"
#include "game/kavix_form.h"
#include "game/targets.h"

namespace {

// The slowest pace a respawn can give: intervals are drawn from 1 to this many ms.
constexpr int kLongestRiseIntervalMs = 30;

}  // namespace

void KavixForm::OnRiseTick(int target) {
  const TargetRow& row = kTargets[target - 1];
  tk::SpeedButton& button = *targets[target - 1];
  if (button.Top() > 0) button.SetTop(button.Top() - speed);
  if (button.Top() > 0) return;

  // Respawn in one go, so the old face is never seen at the new depth or the other way.
  const int face = random_.Random(static_cast<int>(std::size(assets::kFaceNames)));
  // The loaded picture is a fresh one each time; the button keeps its own copy.
  button.SetGlyph(assets::LoadFacePicture(assets::kFaceNames[face]).value_or(tk::Bitmap{}));
  button.SetTop(random_.Random(row.respawn_depth_limit) + 1);
  // An interval equal to the current one leaves the clock's phase alone.
  rise_clocks[target - 1]->SetInterval(random_.Random(kLongestRiseIntervalMs) + 1);
  button.SetVisible(true);
}
