// WAV files made in memory for the sound tests, most holding a single level, so a sound is
// recognisable sample by sample in what reaches the device.
#pragma once

#include <cstdint>
#include <vector>

namespace wav_bytes {

using Bytes = std::vector<std::uint8_t>;

inline void Tag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
inline void U16(Bytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void U32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

// The RIFF/WAVE wrapping of a format chunk's body (tag first) and the data.
inline Bytes Riff(const Bytes& fmt, const Bytes& data) {
  Bytes b;
  Tag(b, "RIFF");
  U32(b, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
  Tag(b, "WAVE");
  Tag(b, "fmt ");
  U32(b, static_cast<std::uint32_t>(fmt.size()));
  b.insert(b.end(), fmt.begin(), fmt.end());
  Tag(b, "data");
  U32(b, static_cast<std::uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

inline Bytes Format(std::uint16_t tag, int channels, int rate, int block, int bits) {
  Bytes f;
  U16(f, tag);
  U16(f, channels);
  U32(f, rate);
  U32(f, rate * block);
  U16(f, block);
  U16(f, bits);
  return f;
}

// 16-bit PCM, every sample equal to level.
inline Bytes Pcm16(int rate, int channels, int frames, std::int16_t level) {
  Bytes data;
  for (int i = 0; i < frames * channels; ++i) U16(data, static_cast<std::uint16_t>(level));
  return Riff(Format(1, channels, rate, 2 * channels, 16), data);
}

// 16-bit PCM of the samples given, interleaved.
inline Bytes Pcm16Samples(int rate, int channels, const std::vector<std::int16_t>& samples) {
  Bytes data;
  for (std::int16_t v : samples) U16(data, static_cast<std::uint16_t>(v));
  return Riff(Format(1, channels, rate, 2 * channels, 16), data);
}

// 8-bit PCM (unsigned), every sample the byte value.
inline Bytes Pcm8(int rate, int channels, int frames, std::uint8_t value) {
  return Riff(Format(1, channels, rate, channels, 8), Bytes(static_cast<std::size_t>(frames) * channels, value));
}

// A-law (tag 6) or mu-law (tag 7), stereo: every sample the one coded byte.
inline Bytes Law(std::uint16_t tag, int rate, int frames, std::uint8_t code) {
  return Riff(Format(tag, 2, rate, 2, 8), Bytes(static_cast<std::size_t>(frames) * 2, code));
}

// IMA ADPCM, stereo: each block's header holds level at step 0, and nibbles of 0 at
// step 0 add nothing, so every frame decodes to level. Blocks of 8 + 8k bytes hold 8k + 1
// frames.
inline Bytes ImaAdpcm(int rate, int blocks, std::int16_t level, int k = 32) {
  const int block = 8 + 8 * k;
  Bytes fmt = Format(0x11, 2, rate, block, 4);
  U16(fmt, 2);          // extra bytes
  U16(fmt, 8 * k + 1);  // frames a block
  Bytes data;
  for (int n = 0; n < blocks; ++n) {
    for (int ch = 0; ch < 2; ++ch) {
      U16(data, static_cast<std::uint16_t>(level));
      data.push_back(0);  // step index
      data.push_back(0);
    }
    data.insert(data.end(), static_cast<std::size_t>(8 * k), 0);
  }
  return Riff(fmt, data);
}
inline int ImaAdpcmFrames(int blocks, int k = 32) { return blocks * (8 * k + 1); }

// MS ADPCM, stereo: each block's two header samples are level with the first predictor
// (which repeats the last sample), and nibbles of 0 add nothing. Blocks of 14 + n bytes
// hold n + 2 frames.
inline Bytes MsAdpcm(int rate, int blocks, std::int16_t level, int n = 100) {
  const int block = 14 + n;
  Bytes fmt = Format(2, 2, rate, block, 4);
  U16(fmt, 32);     // extra bytes
  U16(fmt, n + 2);  // frames a block
  U16(fmt, 7);      // the seven standard predictors
  const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
  for (const auto& c : coefficients) {
    U16(fmt, static_cast<std::uint16_t>(c[0]));
    U16(fmt, static_cast<std::uint16_t>(c[1]));
  }
  Bytes data;
  for (int b = 0; b < blocks; ++b) {
    data.push_back(0);  // predictor, left and right
    data.push_back(0);
    U16(data, 16);  // step, left and right
    U16(data, 16);
    for (int s = 0; s < 4; ++s) U16(data, static_cast<std::uint16_t>(level));  // two samples each
    data.insert(data.end(), static_cast<std::size_t>(n), 0);
  }
  return Riff(fmt, data);
}
inline int MsAdpcmFrames(int blocks, int n = 100) { return blocks * (n + 2); }

}  // namespace wav_bytes
