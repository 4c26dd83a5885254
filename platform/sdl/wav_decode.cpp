// Decodes WAV bytes off the game's thread: the header gate, the size bound, then SDL's
// loader and its audio stream converter.
#include "platform/sdl/wav_decode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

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
  // Converted a piece at a time into a buffer of the final size: converting all at once
  // would need room for several times the sound (8 times for 48 kHz mono).
  SDL_AudioStream* stream = SDL_NewAudioStream(loaded.spec.format, loaded.spec.channels, loaded.spec.freq,
                                               AUDIO_S16SYS, kDeviceChannels, kDeviceRate);
  if (stream == nullptr) return nullptr;
  std::size_t room = expected + 64 * kDeviceFrameBytes;  // the converter may give a few frames more
  auto* out = static_cast<Uint8*>(SDL_malloc(room));
  std::size_t bytes = 0;
  bool ok = out != nullptr;
  // Whole frames only go in; the last call flushes what the resampler holds back.
  const Uint32 frame = SDL_AUDIO_BITSIZE(loaded.spec.format) / 8 * loaded.spec.channels;
  const Uint32 piece = frame * 16384;
  const Uint32 total = loaded.bytes - loaded.bytes % frame;
  for (Uint32 at = 0; ok;) {
    const bool last = at >= total;
    if (last) {
      ok = SDL_AudioStreamFlush(stream) == 0;
    } else {
      const Uint32 n = std::min(piece, total - at);
      ok = SDL_AudioStreamPut(stream, loaded.samples + at, static_cast<int>(n)) == 0;
      at += n;
    }
    for (int ready; ok && (ready = SDL_AudioStreamAvailable(stream)) > 0;) {
      if (bytes + ready > kMaxDecodedBytes) {
        ok = false;  // more than the header promised, and past the bound
      } else if (bytes + ready > room) {
        room = bytes + ready;
        Uint8* grown = static_cast<Uint8*>(SDL_realloc(out, room));
        if (grown == nullptr) ok = false;
        else out = grown;
      }
      const int got = ok ? SDL_AudioStreamGet(stream, out + bytes, ready) : 0;
      if (got <= 0) ok = false;
      else bytes += static_cast<std::size_t>(got);
    }
    if (last) break;
  }
  SDL_FreeAudioStream(stream);
  const std::size_t whole = bytes - bytes % kDeviceFrameBytes;
  if (!ok || whole == 0) {
    SDL_free(out);
    return nullptr;
  }
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (chunk == nullptr) {
    SDL_free(out);
    return nullptr;
  }
  // Owned like a chunk of SDL_mixer's own loader: Mix_FreeChunk frees both.
  chunk->allocated = 1;
  chunk->abuf = out;
  chunk->alen = static_cast<Uint32>(whole);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace platform
