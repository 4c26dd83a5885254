// The RIFF/WAVE structure walk shared by every platform's sound out; no file I/O here.
#include "platform/wav_gate.h"

#include <optional>

#include "assets/byte_view.h"

namespace platform {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

bool SaneFormat(assets::ByteView fmt) {
  if (!fmt.Has(0, 16)) return false;
  const std::uint16_t tag = fmt.U16(0);
  const std::uint16_t channels = fmt.U16(2);
  const std::uint32_t rate = fmt.U32(4);
  const std::uint16_t block = fmt.U16(12);
  const std::uint16_t bits = fmt.U16(14);
  if (tag != kPcm && tag != kFloat && tag != kExtensible) return false;
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return false;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  return block == channels * (bits / 8);
}

}  // namespace

bool IsWellFormedWav(const std::uint8_t* data, std::size_t size) {
  const assets::ByteView file{data, size};
  if (!file.Matches(0, "RIFF", 4) || !file.Matches(8, "WAVE", 4)) return false;
  const std::uint64_t riff_end = std::uint64_t{file.U32(4)} + 8;
  if (riff_end > size) return false;  // truncated, or a header that claims more than is there
  const assets::ByteView riff = file.Slice(0, static_cast<std::size_t>(riff_end));

  std::size_t at = 12;
  std::optional<std::uint16_t> block;
  while (riff.Has(at, 8)) {
    const std::uint32_t chunk_size = riff.U32(at + 4);
    if (!riff.Has(at + 8, chunk_size)) return false;
    const assets::ByteView body = riff.Slice(at + 8, chunk_size);
    if (riff.Matches(at, "fmt ", 4)) {
      if (!SaneFormat(body)) return false;
      block = body.U16(12);
    } else if (riff.Matches(at, "data", 4)) {
      return block && chunk_size > 0 && chunk_size % *block == 0;
    }
    at += 8 + std::size_t{chunk_size} + (chunk_size & 1);  // chunks are padded to even
  }
  return false;
}

}  // namespace platform
