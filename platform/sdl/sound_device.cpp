// The voice's device: 44.1 kHz 16-bit stereo in 1024-frame buffers, each filled by
// copying the sound's next bytes as they stand (one voice at full volume needs no mixing)
// and silence after its end.
#include "platform/sdl/sound_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a hit to sound at once

// Called on the device's thread, with the device's lock held.
void SDLCALL Fill(void* userdata, Uint8* out, int len) {
  auto& head = *static_cast<SoundDevice::Playhead*>(userdata);
  const std::size_t room = static_cast<std::size_t>(len);
  std::size_t n = 0;
  if (head.sound != nullptr) {
    n = std::min(room, head.sound->bytes.size() - head.at);
    std::memcpy(out, head.sound->bytes.data() + head.at, n);
    head.at += n;
  }
  std::memset(out + n, 0, room - n);  // signed 16-bit silence
}

// ALSA's library reports every step of a failed open on stderr (eight lines where the
// machine has no sound card), though SDL hears of the failure and the game runs silent.
// Its reports go nowhere instead; SDL's own error still says what failed.
void AlsaErrorsGoNowhere(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Loaded by SDL already where it links ALSA; kept loaded, so the setting stays.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(AlsaErrorsGoNowhere);
  });
}

}  // namespace

bool SoundDevice::Up() {
  if (device_ != 0 && !Lost()) return true;
  Down();
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kDeviceRate;
  want.format = AUDIO_S16SYS;
  want.channels = kDeviceChannels;
  want.samples = kBufferFrames;
  want.callback = Fill;
  want.userdata = &playhead_;
  // No changes allowed: the sounds are decoded to this very format, so SDL converts.
  SDL_AudioSpec got{};
  // Opened paused: the first sound started goes into the device's first buffer, instead
  // of waiting behind a buffer of silence handed over meanwhile.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device_ != 0;
}

void SoundDevice::Down() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  playhead_ = Playhead{};
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::Lost() const { return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

void SoundDevice::Start(std::shared_ptr<const DecodedSound> sound) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  std::swap(playhead_.sound, sound);
  playhead_.at = 0;
  SDL_UnlockAudioDevice(device_);
  // The sound cut off is let go here, never on the device's thread.
  sound.reset();
  if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED) SDL_PauseAudioDevice(device_, 0);
}

bool SoundDevice::Playing() {
  if (device_ == 0) return false;
  SDL_LockAudioDevice(device_);
  const bool left = playhead_.sound != nullptr && playhead_.at < playhead_.sound->bytes.size();
  SDL_UnlockAudioDevice(device_);
  return left;
}

}  // namespace platform
