// The game's sounds, synthesised with basic arithmetic only so every machine writes the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace gen {

constexpr int kSampleRate = 22050;

std::vector<std::int16_t> StartJingle();   // 1.wav
std::vector<std::int16_t> HitSound();      // 2.wav
std::vector<std::int16_t> StartupChime();  // 3.wav
std::vector<std::int16_t> DefaultDing();   // default.wav

}  // namespace gen
