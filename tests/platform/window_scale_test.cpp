// Mouse positions back onto design pixels, and the density in an X resource string.
#include <gtest/gtest.h>

#include "platform/sdl/x11/x11_scale.h"
#include "platform/sdl/window.h"

namespace {

using platform::WindowScale;

TEST(WindowScale, EveryPixelOfASquareIsItsDesignPixel) {
  const struct {
    WindowScale scale;
    int x, y;
    tk::Point design;
  } cases[] = {
      {{1, 1}, 37, 460, {37, 460}},
      {{2, 1}, 0, 0, {0, 0}},       {{2, 1}, 1, 1, {0, 0}},     // both pixels of square 0
      {{2, 1}, 2, 3, {1, 1}},       {{2, 1}, 1169, 1005, {584, 502}},
      {{3, 1}, 8, 5, {2, 1}},       {{3, 1}, 9, 6, {3, 2}},
      {{2, 1}, -1, -2, {-1, -1}},   // a captured mouse left of the window is left of it
      {{3, 1}, -3, -4, {-1, -2}},
      {{2, 2}, 7, 9, {7, 9}},       // Wayland at output scale 2: SDL's units are pixel pairs
      {{3, 2}, 3, 4, {2, 2}},       // output scale 2, factor 3: unit 3 is pixels 6 and 7
  };
  for (const auto& c : cases) {
    const tk::Point p = c.scale.ToDesign(c.x, c.y);
    EXPECT_EQ(p.x, c.design.x) << c.x << " at factor " << c.scale.scale << "/" << c.scale.pixels_per_unit;
    EXPECT_EQ(p.y, c.design.y) << c.y << " at factor " << c.scale.scale << "/" << c.scale.pixels_per_unit;
  }
}

TEST(WindowScale, CursorsAreBlownUpByTheFactorLeftAfterTheCompositorsOwn) {
  const struct {
    WindowScale scale;
    int units;
  } cases[] = {
      {{1, 1}, 1}, {{2, 1}, 2}, {{3, 1}, 3},  // X11: window units are pixels
      {{2, 2}, 1}, {{4, 2}, 2},               // Wayland at output scale 2
      {{3, 2}, 2}, {{1, 2}, 1},               // factors the output's scale does not divide
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.scale.UnitScale(), c.units) << c.scale.scale << "/" << c.scale.pixels_per_unit;
  }
}

TEST(XftDpi, FoundOnItsOwnLineAndNowhereElse) {
  const struct {
    const char* resources;
    std::optional<double> dpi;
  } cases[] = {
      {"Xft.dpi:\t192\n", 192},
      {"Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi:\t120.5", 120.5},  // the last line needs no newline
      {"Xft.dpi: 96\n", 96},
      {"", {}},
      {nullptr, {}},
      {"Xft.dpi:\n", {}},             // said nothing
      {"Xft.dpi:\tlarge\n", {}},
      {"XTerm*Xft.dpi:\t192\n", {}},  // another program's setting
      {"Xft.dpix:\t192\n", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::XftDpi(c.resources), c.dpi) << (c.resources != nullptr ? c.resources : "(none)");
  }
}

}  // namespace
