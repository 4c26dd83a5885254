// Picking a face, clicking it, and reading the result off the screen.
#include "harness/hunter.h"

#include <algorithm>
#include <cstdlib>

#include "harness/playfield.h"
#include "harness/reading.h"
#include "harness/wait.h"

namespace e2e {
namespace {

// Faces climb, faster as the game goes on, and on a loaded machine a screenshot is old by
// the time the click arrives: the hunter looks twice, measures how fast the face climbs
// and aims where it will be. Without a measure it aims a little above the middle. One
// that stands near the top may respawn below before the click arrives, so only those
// well inside the field are worth a shot.
constexpr int kLead = 2;
constexpr int kMinTop = 30;
constexpr int kMaxBottom = playfield::kStatusBarTop - 8;
// Between two looks a face drifts sideways by a few pixels at most and never sinks.
constexpr int kMaxSideways = 8;
// From the click's sending to the game's taking it: about a beat of the game's loop.
constexpr auto kClickDelay = milliseconds(16);

std::vector<Rect> InTheOpen(std::vector<Rect> faces) {
  faces.erase(std::remove_if(faces.begin(), faces.end(),
                             [](const Rect& f) {
                               return f.w < 20 || f.h < 20 || f.y < kMinTop || f.Bottom() > kMaxBottom;
                             }),
              faces.end());
  return faces;
}

// The same face in the earlier look: the nearest one in its column at or below it.
std::optional<Rect> Earlier(const std::vector<Rect>& faces, const Rect& now) {
  std::optional<Rect> best;
  for (const Rect& f : faces) {
    if (std::abs(f.x - now.x) > kMaxSideways || f.y < now.y || std::abs(f.h - now.h) > 4) continue;
    if (!best || f.y < best->y) best = f;
  }
  return best;
}

}  // namespace

Image Hunter::Look() {
  Image shot = game_.DesignShot();
  observe_(shot, Clock::now());
  return shot;
}

Image Hunter::Look(Clock::time_point* taken) {
  const Clock::time_point asked = Clock::now();
  Image shot = Look();
  *taken = asked + (Clock::now() - asked) / 2;
  return shot;
}

std::optional<HitResult> Hunter::TryOne() {
  Clock::time_point first_taken, taken;
  const Image first = Look(&first_taken);
  if (first.Empty() || InTheOpen(FindTargets(first)).empty()) return std::nullopt;
  const std::vector<Rect> earlier = FindTargets(first);
  const Image before = Look(&taken);
  if (before.Empty()) return std::nullopt;
  const std::vector<Rect> faces = InTheOpen(FindTargets(before));
  if (faces.empty()) return std::nullopt;
  // The lowest face has the longest way to go before it leaves.
  const Rect face = *std::max_element(faces.begin(), faces.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
  const std::vector<bool> hits_before = DisplaySignature(before, playfield::kHitsDisplay);

  int lead = kLead;
  if (const std::optional<Rect> was = Earlier(earlier, face)) {
    const double per_second = (was->y - face.y) / SecondsBetween(first_taken, taken);
    const double ahead = SecondsBetween(taken, Clock::now() + kClickDelay);
    lead = std::clamp(static_cast<int>(per_second * ahead + 0.5), kLead, face.y - 1);
  }
  game_.Click(face.x + face.w / 2, face.y + face.h / 2 - lead);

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
    const Rect way{face.x, face.y - 24 - lead, face.w, face.h + 24 + lead};
    const int face_pixels = before.CountNonBlack(face);
    result.vanished = result.after.CountNonBlack(way) <= before.CountNonBlack(way) - face_pixels * 7 / 10;
  }
  return result;
}

}  // namespace e2e
