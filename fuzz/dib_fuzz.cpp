// Fuzzes the decoder of a device-independent bitmap without a file header (the face pictures).
#include "fuzz/fuzz_main.h"
#include "fuzz/picture_check.h"

void FuzzOne(const std::uint8_t* data, std::size_t size) {
  if (const auto picture = assets::DecodeDib(data, size)) fuzz::CheckPicture(*picture);
}
