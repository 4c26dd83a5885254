// The voice's device: 44.1 kHz 16-bit stereo in 1024-frame buffers, each filled by
// copying the sound's next bytes as they stand (one voice at full volume needs no mixing)
// and silence after its end.
#include "platform/sdl/device_voice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a hit to sound at once

// Called on the device's thread, with the device's lock held.
void SDLCALL Fill(void* userdata, Uint8* out, int len) {
  auto& head = *static_cast<DeviceVoice::Playhead*>(userdata);
  const std::size_t room = static_cast<std::size_t>(len);
  std::size_t n = 0;
  if (head.sound != nullptr) {
    n = std::min(room, head.sound->bytes.size() - head.at);
    std::memcpy(out, head.sound->bytes.data() + head.at, n);
    head.at += n;
  }
  std::memset(out + n, 0, room - n);  // signed 16-bit silence
}

}  // namespace

bool DeviceVoice::Open() {
  if (device_ != 0) return true;
  playhead_ = Playhead{};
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
  return device_ != 0;
}

void DeviceVoice::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  playhead_ = Playhead{};
}

void DeviceVoice::Start(const DecodedSound* sound) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  playhead_ = Playhead{sound, 0};
  SDL_UnlockAudioDevice(device_);
  if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED) SDL_PauseAudioDevice(device_, 0);
}

bool DeviceVoice::Playing() {
  if (device_ == 0) return false;
  SDL_LockAudioDevice(device_);
  const bool left = playhead_.sound != nullptr && playhead_.at < playhead_.sound->bytes.size();
  SDL_UnlockAudioDevice(device_);
  return left;
}

}  // namespace platform
