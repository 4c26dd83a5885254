// The whole factor by which the window, its presenting, input and cursors are blown up on
// a dense screen, from what the desktop asks for and what fits. Every platform uses it;
// each reads its desktop's own settings.
#pragma once

#include <optional>

namespace platform {

struct Extent {
  int width = 0;
  int height = 0;
};

// The pixel density that one step of the factor stands for.
constexpr int kDesignDpi = 96;
// No factor beyond this is taken from anywhere: a window 16 times the design is already
// larger than any screen made.
constexpr int kLargestScale = 16;

// The factor a font resolution asks for: 96 dpi per step, rounded, never below 1.
int ScaleForDpi(double dpi);

// A factor written by the user (KAVIX_SCALE, GDK_SCALE): a whole number from 1 to
// kLargestScale, blanks around it allowed; anything else says nothing.
std::optional<int> ParseScale(const char* text);

struct ScaleRequest {
  int desktop = 1;                  // what the desktop's settings ask for
  std::optional<int> user;          // KAVIX_SCALE, which wins over the desktop
  Extent client;                    // the client area at factor 1
  Extent frame;                     // what the desktop's frame adds around it, unscaled
  std::optional<Extent> usable;     // the screen's usable area in pixels, if known
};

// The wanted factor (the user's, else the desktop's), lowered to the largest one whose
// window fits the usable area; never below 1, even on a screen smaller than the design.
int ChooseScale(const ScaleRequest& request);

// Where a window of size (frame included) starts along one axis of the usable area that
// runs from area_start for area_size: at want, moved in just far enough that it ends on
// the area, and never before the area's start. The designed place, scaled, can lie past a
// screen's edge.
int KeepOnArea(int want, int size, int area_start, int area_size);

// A window's pixel back to design units at a factor: division rounding towards minus
// infinity, so a captured mouse just left of the window is left of design column 0 too,
// at -1 and never 0.
constexpr int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace platform
