// The maker's name, credit line and contact address: the only values the game leaves to
// us; and the credit strip's place, which the title picture draws them inside.
#pragma once

#include "toolkit/geometry.h"

constexpr const char* kApplicationTitle = "Kavix by Telvarn";
constexpr const char* kCreditLine = "© 2026 Telvarn Games";
constexpr const char* kContactAddress = "kavix@telvarn.example";
// The credit strip, the invisible strip over the credit line that opens the mail link.
constexpr tk::Rect kCreditStripBounds{8, 416, 343, 38};
