// Decodes WAV bytes off the game's thread: the header gate, the size bound, then SDL's
// loader and its audio stream converter.
#include "platform/sdl/wav_decode.h"

#include <SDL.h>

#include <algorithm>
#include <new>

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

std::size_t DecodedBytes(const WavLayout& layout) {
  // frames < 2^34 and rate >= 1000, so this never overflows.
  const std::uint64_t frames = (layout.frames * kDeviceRate + layout.rate - 1) / layout.rate;
  return static_cast<std::size_t>(frames * kDeviceFrameBytes);
}

std::unique_ptr<DecodedSound> DecodeWav(const std::uint8_t* data, std::size_t size,
                                        const std::function<bool()>& keep_going) {
  const std::optional<WavLayout> layout = ReadPlayableWav(data, size);
  if (!layout) return nullptr;
  const std::size_t expected = DecodedBytes(*layout);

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
  auto sound = std::make_unique<DecodedSound>();
  std::vector<std::uint8_t>& out = sound->bytes;
  bool ok = true;
  try {
    out.reserve(expected + 64 * kDeviceFrameBytes);  // the converter may give a few frames more
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  // Whole frames only go in; the last call flushes what the resampler holds back.
  const Uint32 frame = SDL_AUDIO_BITSIZE(loaded.spec.format) / 8 * loaded.spec.channels;
  const Uint32 piece = frame * 16384;
  const Uint32 total = loaded.bytes - loaded.bytes % frame;
  for (Uint32 at = 0; ok;) {
    if (keep_going && !keep_going()) {
      ok = false;
      break;
    }
    const bool last = at >= total;
    if (last) {
      ok = SDL_AudioStreamFlush(stream) == 0;
    } else {
      const Uint32 n = std::min(piece, total - at);
      ok = SDL_AudioStreamPut(stream, loaded.samples + at, static_cast<int>(n)) == 0;
      at += n;
    }
    for (int ready; ok && (ready = SDL_AudioStreamAvailable(stream)) > 0;) {
      const std::size_t had = out.size();
      if (had + ready > kMaxDecodedBytes) {
        ok = false;  // more than the header promised, and past the bound
        break;
      }
      try {
        // Grown to the size needed, not doubled, should the header have promised less.
        if (had + ready > out.capacity()) out.reserve(had + ready);
        out.resize(had + ready);
      } catch (const std::bad_alloc&) {
        ok = false;
        break;
      }
      const int got = SDL_AudioStreamGet(stream, out.data() + had, ready);
      out.resize(had + static_cast<std::size_t>(std::max(got, 0)));
      if (got <= 0) ok = false;
    }
    if (last) break;
  }
  SDL_FreeAudioStream(stream);
  out.resize(out.size() - out.size() % kDeviceFrameBytes);
  if (!ok || out.empty()) return nullptr;
  return sound;
}

}  // namespace platform
