// Picking a face, clicking it, and reading the result off the screen.
#include "harness/hunter.h"

#include <algorithm>

#include "harness/playfield.h"
#include "harness/reading.h"
#include "harness/wait.h"

namespace e2e {
namespace {

// Faces climb: from a screenshot to the click a fast one rises a few pixels, so aim a
// little above its middle. One that stands near the top may respawn below before the
// click arrives, so only those well inside the field are worth a shot.
constexpr int kLead = 2;
constexpr int kMinTop = 30;
constexpr int kMaxBottom = playfield::kStatusBarTop - 8;

}  // namespace

Image Hunter::Look() {
  Image shot = game_.DesignShot();
  observe_(shot, Clock::now());
  return shot;
}

std::optional<HitResult> Hunter::TryOne() {
  const Image before = Look();
  if (before.Empty()) return std::nullopt;
  std::vector<Rect> faces = FindTargets(before);
  faces.erase(std::remove_if(faces.begin(), faces.end(),
                             [](const Rect& f) {
                               return f.w < 20 || f.h < 20 || f.y < kMinTop || f.Bottom() > kMaxBottom;
                             }),
              faces.end());
  if (faces.empty()) return std::nullopt;
  // The lowest face has the longest way to go before it leaves.
  const Rect face = *std::max_element(faces.begin(), faces.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
  const std::vector<bool> hits_before = DisplaySignature(before, playfield::kHitsDisplay);

  game_.Click(face.x + face.w / 2, face.y + face.h / 2 - kLead);

  HitResult result;
  WaitUntil(
      [&] {
        result.after = Look();
        return !result.after.Empty() && DisplaySignature(result.after, playfield::kHitsDisplay) != hits_before;
      },
      milliseconds(400), milliseconds(5));
  result.counted = !result.after.Empty() && DisplaySignature(result.after, playfield::kHitsDisplay) != hits_before;
  if (result.counted) {
    // The face went on climbing while hidden; look over its box and the way above it.
    const Rect way{face.x, face.y - 24, face.w, face.h + 24};
    const int face_pixels = before.CountNonBlack(face);
    result.vanished = result.after.CountNonBlack(way) <= before.CountNonBlack(way) - face_pixels * 7 / 10;
  }
  return result;
}

}  // namespace e2e
