// Fuzzes the decoder of a Windows bitmap file (the targets, Start and badges).
#include "fuzz/fuzz_main.h"
#include "fuzz/picture_check.h"

void FuzzOne(const std::uint8_t* data, std::size_t size) {
  if (const auto picture = assets::DecodeBmpFile(data, size)) fuzz::CheckPicture(*picture);
}
