// The table of files compiled into the game, written at build time by embed.cmake.
#pragma once

#include <cstddef>
#include <cstdint>

namespace assets {

struct EmbeddedFile {
  const char* name;  // file name without extension, in capitals
  const std::uint8_t* data;
  std::size_t size;
};

extern const EmbeddedFile kEmbeddedFiles[];
extern const std::size_t kEmbeddedFileCount;

}  // namespace assets
