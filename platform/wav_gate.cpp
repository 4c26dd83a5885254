// The RIFF/WAVE structure walk shared by every platform's sound out; no file I/O here.
#include "platform/wav_gate.h"

#include "assets/byte_view.h"

namespace platform {
namespace {

constexpr std::uint16_t kExtensible = 0xFFFE;

// The format chunk's fields that say how the data chunk is cut into frames.
struct Format {
  WavLayout layout;
  std::uint32_t block = 0;             // bytes of one block (one frame for PCM)
  std::uint32_t frames_per_block = 0;  // sample frames one block decodes to
};

// An ADPCM block: a header of whole samples a channel, then two samples a byte; the
// frames a block holds may be given, but never more than its bytes can hold.
bool SaneAdpcm(const Format& f, std::uint32_t header_bytes, std::uint32_t header_frames,
               bool frames_given) {
  const std::uint32_t channels = f.layout.channels;
  if (channels > 2 || f.block <= header_bytes * channels) return false;
  const std::uint32_t most = header_frames + (f.block - header_bytes * channels) * 2 / channels;
  return frames_given ? f.frames_per_block >= 1 && f.frames_per_block <= most : true;
}

std::optional<Format> ReadFormat(assets::ByteView fmt) {
  if (!fmt.Has(0, 16)) return std::nullopt;
  Format f;
  std::uint16_t tag = fmt.U16(0);
  f.layout.channels = fmt.U16(2);
  f.layout.rate = fmt.U32(4);
  f.block = fmt.U16(12);
  const std::uint16_t bits = fmt.U16(14);
  const std::uint16_t extra = fmt.Has(16, 2) ? fmt.U16(16) : 0;
  if (tag == kExtensible) {
    // The sub-format's GUID begins with the plain tag; only plain samples come this way.
    if (extra < 22 || !fmt.Has(24, 16)) return std::nullopt;
    tag = fmt.U16(24);
    if (tag != static_cast<std::uint16_t>(WavEncoding::kPcm) &&
        tag != static_cast<std::uint16_t>(WavEncoding::kFloat)) {
      return std::nullopt;
    }
  }
  const std::uint16_t channels = f.layout.channels;
  if (channels < 1 || channels > 8 || f.layout.rate < 1000 || f.layout.rate > 384000) {
    return std::nullopt;
  }
  f.layout.encoding = static_cast<WavEncoding>(tag);
  f.frames_per_block = 1;
  switch (f.layout.encoding) {
    case WavEncoding::kPcm:
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
      return f.block == channels * (bits / 8u) ? std::optional<Format>(f) : std::nullopt;
    case WavEncoding::kFloat:
      return bits == 32 && f.block == channels * 4u ? std::optional<Format>(f) : std::nullopt;
    case WavEncoding::kALaw:
    case WavEncoding::kMuLaw:
      return bits == 8 && f.block == channels ? std::optional<Format>(f) : std::nullopt;
    case WavEncoding::kMsAdpcm: {
      // A 7-byte header a channel holding two whole samples.
      if (bits != 4 || extra < 32 || !fmt.Has(18, 4)) return std::nullopt;
      f.frames_per_block = fmt.U16(18);
      return SaneAdpcm(f, 7, 2, true) ? std::optional<Format>(f) : std::nullopt;
    }
    case WavEncoding::kImaAdpcm: {
      // A 4-byte header a channel holding one whole sample.
      if (bits != 4 || !SaneAdpcm(f, 4, 1, false)) return std::nullopt;
      f.frames_per_block = 1 + (f.block - 4u * channels) * 2 / channels;
      if (extra >= 2 && fmt.Has(18, 2)) f.frames_per_block = fmt.U16(18);
      return SaneAdpcm(f, 4, 1, true) ? std::optional<Format>(f) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(const std::uint8_t* data, std::size_t size) {
  const assets::ByteView file{data, size};
  if (!file.Matches(0, "RIFF", 4) || !file.Matches(8, "WAVE", 4)) return std::nullopt;
  const std::uint64_t riff_end = std::uint64_t{file.U32(4)} + 8;
  if (riff_end > size) return std::nullopt;  // truncated, or a header claiming more than is there
  const assets::ByteView riff = file.Slice(0, static_cast<std::size_t>(riff_end));

  std::size_t at = 12;
  std::optional<Format> format;
  while (riff.Has(at, 8)) {
    const std::uint32_t chunk_size = riff.U32(at + 4);
    if (!riff.Has(at + 8, chunk_size)) return std::nullopt;
    const assets::ByteView body = riff.Slice(at + 8, chunk_size);
    if (riff.Matches(at, "fmt ", 4)) {
      format = ReadFormat(body);
      if (!format) return std::nullopt;
    } else if (riff.Matches(at, "data", 4)) {
      if (!format || chunk_size == 0) return std::nullopt;
      const bool blocked = format->frames_per_block > 1;
      // Plain samples come in whole frames; a coded file's last block may be cut short.
      if (!blocked && chunk_size % format->block != 0) return std::nullopt;
      const std::uint64_t blocks = (std::uint64_t{chunk_size} + format->block - 1) / format->block;
      WavLayout layout = format->layout;
      layout.frames = blocks * format->frames_per_block;
      return layout;
    }
    at += 8 + std::size_t{chunk_size} + (chunk_size & 1);  // chunks are padded to even
  }
  return std::nullopt;
}

std::optional<WavLayout> ReadPlayableWav(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size > kMaxSoundFileBytes) return std::nullopt;
  const std::optional<WavLayout> layout = ReadWavLayout(data, size);
  return layout && WithinLongestSound(*layout) ? layout : std::nullopt;
}

}  // namespace platform
