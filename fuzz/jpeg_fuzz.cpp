// Fuzzes the decoder of a JPEG (the title picture).
#include "fuzz/fuzz_main.h"
#include "fuzz/picture_check.h"

void FuzzOne(const std::uint8_t* data, std::size_t size) {
  if (const auto picture = assets::DecodeJpeg(data, size)) fuzz::CheckPicture(*picture);
}
