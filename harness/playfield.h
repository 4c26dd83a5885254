// Where things stand in the game's 585x503 client area, as the player sees them.
#pragma once

#include "harness/image.h"

namespace e2e::playfield {

constexpr int kWidth = 585;
constexpr int kHeight = 503;

constexpr int kStatusBarTop = 456;  // the status bar covers every row from here down
// The open field above the status bar where a target shows whole (its Top at most 424).
constexpr Rect kOpenField{0, 0, kWidth, kStatusBarTop};

constexpr Rect kStartButton{528, 456, 48, 48};
constexpr int kStartX = 552, kStartY = 480;
constexpr Rect kHitsDisplay{8, 472, 97, 22};
constexpr Rect kTimeDisplay{120, 472, 97, 22};
constexpr Rect kBadgeFor10{480, 456, 32, 32};
constexpr Rect kCreditStrip{8, 416, 343, 38};

// The title picture (580x450 at the corner) leaves black bands to its right and below.
constexpr Rect kTitlePicture{0, 0, 580, 450};
constexpr Rect kTitleRightBand{580, 0, 5, 457};
constexpr Rect kTitleBottomBand{0, 450, 585, 7};

// The status bar's outline, inset 2 from its sides and bottom and 5 from its top.
constexpr int kOutlineTop = 461, kOutlineBottom = 502, kOutlineLeft = 2, kOutlineRight = 582;

// The displays' rings.
constexpr Rgb kEditOuterRing{124, 161, 223};
constexpr Rgb kEditInnerRing = kWhite;

constexpr Rect Inset(const Rect& r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

}  // namespace e2e::playfield
