// The named colours the controls draw with.
#pragma once

#include "toolkit/bitmap.h"

namespace tk {

constexpr Color clBlack = Rgb(0, 0, 0);
constexpr Color clWhite = Rgb(255, 255, 255);
constexpr Color clRed = Rgb(255, 0, 0);
constexpr Color clSilver = Rgb(192, 192, 192);
constexpr Color clInfoBk = Rgb(255, 255, 225);  // tooltip background

// The desktop offers no system colours here, so the classic light grey face, white
// highlight and mid-grey shadow stand in for them.
constexpr Color clBtnFace = Rgb(192, 192, 192);
constexpr Color clBtnHighlight = Rgb(255, 255, 255);
constexpr Color clBtnShadow = Rgb(128, 128, 128);

// The displays' two rings (the edit's default blue scheme).
constexpr Color kEditOuterRing = Rgb(124, 161, 223);
constexpr Color kEditInnerRing = clWhite;

}  // namespace tk
