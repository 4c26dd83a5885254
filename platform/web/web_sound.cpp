// Web Audio sound out; the page asks the same WAV gate as the desktop before decoding.
#include "platform/web/web_sound.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

#include "assets/resources.h"
#include "platform/wav_gate.h"
#include "platform/web/web_bridge.h"

namespace platform {

WebSound::WebSound() {
  if (const auto wav = assets::FindResource("DEFAULT")) kavix_web_sound_init(wav->data, wav->size);
}

void WebSound::Play(const std::string& path) { kavix_web_play(path.c_str()); }

}  // namespace platform

extern "C" {

// Whether the fetched bytes are a sound the game plays, by the same rule as on the
// desktops: within the file bound, well-formed, no longer than the longest sound.
// Anything else gets the default.
EMSCRIPTEN_KEEPALIVE int kavix_sound_acceptable(const std::uint8_t* data, std::size_t size) {
  return platform::ReadPlayableWav(data, size) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE std::size_t kavix_sound_size_bound() { return platform::kMaxSoundFileBytes; }

}  // extern "C"
