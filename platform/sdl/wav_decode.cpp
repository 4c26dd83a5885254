// Decodes WAV bytes off the game's thread: the header gate, the size bound, then SDL.
#include "platform/sdl/wav_decode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>

#include "platform/wav_gate.h"

namespace platform {
namespace {

// The samples SDL's loader gives, in its own format, freed with SDL_FreeWAV.
struct Loaded {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  ~Loaded() { SDL_FreeWAV(samples); }
};

}  // namespace

std::size_t DecodedBytes(const std::uint8_t* data, std::size_t size) {
  const std::optional<WavLayout> layout = ReadWavLayout(data, size);
  if (!layout) return 0;
  // frames < 2^32 and rate >= 1000, so this never overflows.
  const std::uint64_t frames = (layout->frames * kDeviceRate + layout->rate - 1) / layout->rate;
  return static_cast<std::size_t>(frames * kDeviceFrameBytes);
}

Mix_Chunk* DecodeWav(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size > kMaxSoundFileBytes) return nullptr;
  const std::size_t expected = DecodedBytes(data, size);
  if (expected == 0 || expected > kMaxDecodedBytes) return nullptr;

  Loaded loaded;
  SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (source == nullptr ||
      SDL_LoadWAV_RW(source, 1, &loaded.spec, &loaded.samples, &loaded.bytes) == nullptr) {
    return nullptr;
  }
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, loaded.spec.format, loaded.spec.channels, loaded.spec.freq,
                        kDeviceFormat, kDeviceChannels, kDeviceRate) < 0) {
    return nullptr;
  }
  // The loader may find more samples than the header promised; the bound holds anyway,
  // and so does the converter's working room.
  const double decoded = static_cast<double>(loaded.bytes) * cvt.len_ratio;
  const double room = static_cast<double>(loaded.bytes) * cvt.len_mult;
  if (decoded > kMaxDecodedBytes || room > std::numeric_limits<int>::max()) return nullptr;

  cvt.len = static_cast<int>(loaded.bytes);
  cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(room) + 1));
  if (cvt.buf == nullptr) return nullptr;
  SDL_memcpy(cvt.buf, loaded.samples, loaded.bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  const int whole = bytes - bytes % static_cast<int>(kDeviceFrameBytes);
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (whole <= 0 || chunk == nullptr) {
    SDL_free(cvt.buf);
    SDL_free(chunk);
    return nullptr;
  }
  // Owned like a chunk of SDL_mixer's own loader: Mix_FreeChunk frees both.
  chunk->allocated = 1;
  chunk->abuf = cvt.buf;
  chunk->alen = static_cast<Uint32>(whole);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace platform
