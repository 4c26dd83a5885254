// The check every platform makes of a WAV before its decoder sees it: what it lets through
// and what it says the file holds, at the edges of each rule.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/wav_gate.h"
#include "tests/platform/wav_bytes.h"

namespace {

using wav_bytes::Bytes;
using platform::WavEncoding;

constexpr int kRate = 44100;

// The data chunk cut short by n bytes, its size and the RIFF's told the truth.
Bytes CutShort(Bytes b, std::size_t n) {
  b.resize(b.size() - n);
  std::size_t at = 12;
  while (std::memcmp(&b[at], "data", 4) != 0) at += 8 + (b[at + 4] | b[at + 5] << 8);
  const auto put = [&](std::size_t where, std::size_t v) {
    for (int i = 0; i < 4; ++i) b[where + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put(at + 4, b.size() - at - 8);
  put(4, b.size() - 8);
  return b;
}

// A chunk of an odd size (3 bytes and its pad byte) between the format and the samples,
// as a LIST chunk of an odd length comes in real files.
Bytes WithOddChunkBeforeTheSamples(const Bytes& wav) {
  Bytes b(wav.begin(), wav.begin() + 36);  // the header and a 16-byte format chunk
  wav_bytes::Tag(b, "LIST");
  wav_bytes::U32(b, 3);
  b.insert(b.end(), {'a', 'b', 'c', 0});
  b.insert(b.end(), wav.begin() + 36, wav.end());
  const std::size_t riff = b.size() - 8;
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
  return b;
}

struct Layout {
  WavEncoding encoding;
  int channels;
  int rate;
  int frames;
};

struct GateCase {
  const char* name;
  Bytes bytes;
  std::optional<Layout> layout;  // none: not let through
};

std::vector<GateCase> Cases() {
  using wav_bytes::Pcm16;
  const WavEncoding pcm = WavEncoding::kPcm;
  return {
      {"16-bit stereo", Pcm16(kRate, 2, 441, 1000), Layout{pcm, 2, kRate, 441}},
      {"an odd-sized chunk before the samples, with its pad byte", WithOddChunkBeforeTheSamples(Pcm16(kRate, 2, 441, 1000)),
       Layout{pcm, 2, kRate, 441}},
      {"IMA ADPCM whose last block is cut short", CutShort(wav_bytes::ImaAdpcm(kRate, 4, 1000), 100),
       Layout{WavEncoding::kImaAdpcm, 2, kRate, wav_bytes::ImaAdpcmFrames(4)}},
      {"plain samples cut inside a frame", CutShort(Pcm16(kRate, 2, 441, 1000), 2), std::nullopt},
      {"the lowest rate, 1000 Hz", Pcm16(1000, 2, 100, 1000), Layout{pcm, 2, 1000, 100}},
      {"999 Hz", Pcm16(999, 2, 100, 1000), std::nullopt},
      {"1 Hz", Pcm16(1, 2, 100, 1000), std::nullopt},
      {"the highest rate, 384 kHz", Pcm16(384000, 2, 100, 1000), Layout{pcm, 2, 384000, 100}},
      {"384001 Hz", Pcm16(384001, 2, 100, 1000), std::nullopt},
      {"one channel", Pcm16(kRate, 1, 100, 1000), Layout{pcm, 1, kRate, 100}},
      {"eight channels, the most", Pcm16(kRate, 8, 100, 1000), Layout{pcm, 8, kRate, 100}},
      {"nine channels", Pcm16(kRate, 9, 100, 1000), std::nullopt},
      {"no channel", Pcm16(kRate, 0, 100, 1000), std::nullopt},
  };
}

TEST(WavGate, LetsThroughWhatItShouldAndTellsWhatItHolds) {
  for (const GateCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::optional<platform::WavLayout> got = platform::ReadWavLayout(c.bytes.data(), c.bytes.size());
    ASSERT_EQ(got.has_value(), c.layout.has_value());
    if (!got) continue;
    EXPECT_EQ(got->encoding, c.layout->encoding);
    EXPECT_EQ(got->channels, c.layout->channels);
    EXPECT_EQ(got->rate, static_cast<std::uint32_t>(c.layout->rate));
    EXPECT_EQ(got->frames, static_cast<std::uint64_t>(c.layout->frames));
  }
}

// The longest sound is 3 min 10 s at every rate, to the frame: 2^23 frames at 44.1 kHz.
TEST(WavGate, ASoundLastsAtMostThreeMinutesTenSecondsAtAnyRate) {
  const struct {
    std::uint32_t rate;
    std::uint64_t frames;
    bool within;
  } cases[] = {
      {44100, 1u << 23, true},        {44100, (1u << 23) + 1, false}, {8000, 1521742, true},
      {8000, 1521743, false},         {48000, 9130457, true},         {48000, 9130458, false},
      {8000, 190 * 8000, true},       {8000, 191 * 8000, false},      {22050, 190 * 22050, true},
      {22050, 191 * 22050, false},    {96000, 190 * 96000, true},     {96000, 191 * 96000, false},
      {384000, 190 * 384000, true},   {1000, 191 * 1000, false},      {8000, 30 * 60 * 8000, false},
  };
  for (const auto& c : cases) {
    platform::WavLayout layout;
    layout.rate = c.rate;
    layout.frames = c.frames;
    EXPECT_EQ(platform::WithinLongestSound(layout), c.within) << c.frames << " frames at " << c.rate << " Hz";
  }
}

TEST(WavGate, APlayableSoundIsAWellFormedWavWithinTheFileBoundAndTheLongestSound) {
  const Bytes sound = wav_bytes::Pcm8(8000, 1, 1521742, 90);
  EXPECT_TRUE(platform::ReadPlayableWav(sound.data(), sound.size()));
  const Bytes longer = wav_bytes::Pcm8(8000, 1, 1521743, 90);
  EXPECT_FALSE(platform::ReadPlayableWav(longer.data(), longer.size()));
  const Bytes cut = CutShort(wav_bytes::Pcm16(44100, 2, 441, 1000), 2);
  EXPECT_FALSE(platform::ReadPlayableWav(cut.data(), cut.size()));
  // Short enough (95 s), but one frame past the file bound.
  const Bytes big = wav_bytes::Pcm16(44100, 2, static_cast<int>(platform::kMaxSoundFileBytes - 40) / 4, 90);
  ASSERT_TRUE(platform::ReadWavLayout(big.data(), big.size()));
  EXPECT_FALSE(platform::ReadPlayableWav(big.data(), big.size()));
  EXPECT_FALSE(platform::ReadPlayableWav(nullptr, 0));
}

}  // namespace
