// The maker's name, credit line and contact address: the only values the game leaves to us.
#pragma once

constexpr const char* kApplicationTitle = "Kavix by Telvarn";
constexpr const char* kCreditLine = "© 2026 Telvarn Games";
constexpr const char* kContactAddress = "kavix@telvarn.example";
