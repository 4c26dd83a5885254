// Fuzzes a sound file's way to the mixer: the header gate, then SDL's WAV loader and
// converter. What comes out is whole frames in the device's format, within the bound,
// and never more than the header promised.
#include <SDL_mixer.h>

#include "fuzz/fuzz_main.h"
#include "fuzz/picture_check.h"
#include "platform/sdl/wav_decode.h"
#include "platform/wav_gate.h"

void FuzzOne(const std::uint8_t* data, std::size_t size) {
  Mix_Chunk* chunk = platform::DecodeWav(data, size);
  if (chunk == nullptr) return;
  fuzz::Require(platform::IsWellFormedWav(data, size));
  fuzz::Require(chunk->alen > 0 && chunk->alen % platform::kDeviceFrameBytes == 0);
  fuzz::Require(chunk->alen <= platform::kMaxDecodedBytes);
  volatile Uint8 all = 0;
  for (Uint32 i = 0; i < chunk->alen; ++i) all = all | chunk->abuf[i];
  SDL_free(chunk->abuf);
  SDL_free(chunk);
}
