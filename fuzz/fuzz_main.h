// The one entry every fuzz target has: libFuzzer hands it bytes, it decodes them.
#pragma once

#include <cstddef>
#include <cstdint>

// Defined by each target; the decoding of one input, with the checks that must hold.
void FuzzOne(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzOne(data, size);
  return 0;
}
