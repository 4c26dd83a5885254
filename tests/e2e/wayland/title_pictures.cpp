// The X11 title, taken with the X11 suite's harness.
#include "wayland/title_pictures.h"

#include "harness/game.h"
#include "harness/temp_dir.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"

namespace e2e {

const Image& X11Title() {
  // Built on the first call; the game and its X server are gone when the lambda returns, and only
  // the picture stays. If it throws, the next call tries again.
  static const Image title = [] {
    TempDir temp;
    PrivateXvfb xvfb;
    XClient x(xvfb.Display());
    GameSetup setup;
    setup.audio_file = temp / "audio.raw";
    setup.log_file = temp / "game.log";
    RunningGame game(xvfb.Display(), x, setup);
    return game.Shot();
  }();
  return title;
}

int Differing(const Image& a, const Image& b) {
  // Not 0, so a caller waiting for equality keeps waiting on an empty shot.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

// The image's pixel (r.x, r.y) becomes (0, 0).
Image Crop(const Image& image, const Rect& r) {
  Image part(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) part.Set(x, y, image.At(r.x + x, r.y + y));
  return part;
}

}  // namespace e2e
