// Our Wayland buffers' stale rectangles: a buffer brought up to date holds every pixel any
// frame changed while it was away, however the rectangles were merged; and merging never
// makes a buffer copy more than the frames it missed changed.
#include "platform/sdl/wayland/stale_rects.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using platform::StaleRects;
using platform::WriteFrame;

long long Area(const std::vector<tk::Rect>& rects) {
  long long n = 0;
  for (const tk::Rect& r : rects) n += static_cast<long long>(r.width) * r.height;
  return n;
}

// A framebuffer whose pixels hold the frame that last changed them, shown through buffers
// written in an order a compositor might let them go in.
TEST(StaleRects, ABufferShownAgainHoldsEveryPixelChangedWhileItWasAway) {
  const struct {
    const char* what;
    int buffers, width, height, largest;  // the largest rectangle's side
    int hold;  // frames one buffer is written in a row
    int any;   // one frame in this many goes into any buffer (0: none)
  } cases[] = {
      {"two buffers, faces and boxes", 2, 48, 40, 20, 7, 4},
      {"three buffers, faces and boxes", 3, 48, 40, 20, 7, 4},
      // Specks far apart, the buffers away for long: more rectangles than the bound.
      {"three buffers, specks", 3, 300, 200, 2, 100, 0},
  };
  constexpr int kFrames = 400;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int w_all = c.width, h_all = c.height;
    std::mt19937 random(7);
    std::vector<int> framebuffer(w_all * h_all, 0);
    std::vector<std::vector<int>> shown(c.buffers, std::vector<int>(w_all * h_all, -1));  // never written
    std::vector<StaleRects> stale(c.buffers, StaleRects({0, 0, w_all, h_all}));
    std::vector<StaleRects*> all;
    for (StaleRects& s : stale) all.push_back(&s);
    int bad_frames = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
      std::vector<tk::Rect> changed;
      const int n = 1 + static_cast<int>(random() % 8);
      for (int i = 0; i < n; ++i) {
        const int w = 1 + static_cast<int>(random() % c.largest), h = 1 + static_cast<int>(random() % c.largest);
        tk::Rect r{static_cast<int>(random() % (w_all - w + 1)), static_cast<int>(random() % (h_all - h + 1)), w, h};
        changed.push_back(r);
        for (int y = r.top; y < r.Bottom(); ++y)
          for (int x = r.left; x < r.Right(); ++x) framebuffer[y * w_all + x] = frame;
      }
      // One buffer taken again and again, then another, now and then any.
      const std::size_t written =
          c.any > 0 && random() % c.any == 0 ? random() % c.buffers : static_cast<std::size_t>(frame / c.hold % c.buffers);
      std::vector<tk::Rect> copied = WriteFrame(all, written, changed);
      copied.insert(copied.end(), changed.begin(), changed.end());
      for (const tk::Rect& r : copied)
        for (int y = r.top; y < r.Bottom(); ++y)
          for (int x = r.left; x < r.Right(); ++x) shown[written][y * w_all + x] = framebuffer[y * w_all + x];
      bad_frames += shown[written] != framebuffer;
    }
    EXPECT_EQ(bad_frames, 0) << "frames shown with a pixel of an older frame, or never written";
  }
}

TEST(StaleRects, RectanglesStayApartUnlessTheirBoxCopiesNoMore) {
  const struct {
    const char* what;
    std::vector<tk::Rect> added;
    std::vector<tk::Rect> kept;
  } cases[] = {
      {"two faces far apart", {{0, 0, 32, 34}, {400, 300, 32, 34}}, {{0, 0, 32, 34}, {400, 300, 32, 34}}},
      {"a face two rows on", {{10, 100, 32, 34}, {10, 98, 32, 34}}, {{10, 98, 32, 36}}},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {{0, 0, 100, 100}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
      // Their box is 20x20, 400 pixels, against 200 apart.
      {"corner to corner", {{0, 0, 10, 10}, {10, 10, 10, 10}}, {{0, 0, 10, 10}, {10, 10, 10, 10}}},
      // The third bridges the first two: all become one box.
      {"a bridge", {{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 0, 20, 10}}, {{0, 0, 30, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StaleRects stale({0, 0, 1, 1});
    stale.Clear();
    stale.Add(c.added);
    EXPECT_EQ(stale.Rects(), c.kept);
    EXPECT_LE(Area(stale.Rects()), Area(c.added));
  }
}

// The cost the bound once took: a buffer away for many frames of faces climbing in their
// columns copies their trails, not the playfield's bounding box.
TEST(StaleRects, ManyFramesOfClimbingFacesCopyTheirTrailsOnly) {
  StaleRects stale({0, 0, 1, 1});
  stale.Clear();
  long long added = 0;
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<tk::Rect> faces;
    for (int column = 0; column < 8; ++column) faces.push_back({10 + 70 * column, 400 - 2 * frame, 32, 34});
    added += Area(faces);
    stale.Add(faces);
  }
  // Eight columns 32 wide and 112 rows tall at most.
  EXPECT_EQ(stale.Rects().size(), 8u);
  EXPECT_LE(Area(stale.Rects()), 8LL * 32 * 112);
  EXPECT_LT(Area(stale.Rects()), added);
}

}  // namespace
