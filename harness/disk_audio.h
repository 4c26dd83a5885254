// What reached the sound device: SDL's disk driver writes the game's output to a file
// (16-bit stereo at the rate the game opened), and the tests look for a sound file in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace e2e {

// The game's device: 44100 frames a second, two 16-bit channels.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceFrameBytes = 4;

std::size_t FileSize(const std::filesystem::path& file);

// The output from byte offset on (a whole frame), both channels averaged.
std::vector<std::int16_t> ReadDeviceOutput(const std::filesystem::path& file, std::size_t offset);

// The samples of a mono 16-bit PCM WAV file and its rate; empty if it is not one.
struct Sound {
  int rate = 0;
  std::vector<std::int16_t> samples;
};
Sound ReadWav(const std::filesystem::path& file);

// The largest absolute sample: 0 for silence.
int Peak(const std::vector<std::int16_t>& samples);

// How well the start of sound (resampled to the device rate) matches the output at its
// best alignment: the normalised correlation, 1 for the same waveform at any volume.
double BestMatch(const std::vector<std::int16_t>& output, const Sound& sound);

}  // namespace e2e
