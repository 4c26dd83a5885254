// Reading little-endian fields from untrusted bytes: every read is bounds-checked, and a
// read past the end gives 0 instead of touching memory it does not own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace assets {

struct ByteView {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;

  // Whether n bytes starting at offset at lie inside the view, without overflow.
  bool Has(std::size_t at, std::size_t n) const { return at <= size && n <= size - at; }
  bool HasU64(std::uint64_t at, std::uint64_t n) const {
    return at <= size && n <= static_cast<std::uint64_t>(size) - at;
  }

  std::uint8_t U8(std::size_t at) const { return Has(at, 1) ? data[at] : 0; }
  std::uint16_t U16(std::size_t at) const {
    return Has(at, 2) ? static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8)) : 0;
  }
  std::uint32_t U32(std::size_t at) const {
    if (!Has(at, 4)) return 0;
    return static_cast<std::uint32_t>(data[at]) | (static_cast<std::uint32_t>(data[at + 1]) << 8) |
           (static_cast<std::uint32_t>(data[at + 2]) << 16) |
           (static_cast<std::uint32_t>(data[at + 3]) << 24);
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  bool Matches(std::size_t at, const char* tag, std::size_t n) const {
    if (!Has(at, n)) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (data[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
  }
  // The bytes [at, at + n), or an empty view when they do not all lie inside.
  ByteView Slice(std::size_t at, std::size_t n) const {
    return Has(at, n) ? ByteView{data + at, n} : ByteView{};
  }
};

}  // namespace assets
