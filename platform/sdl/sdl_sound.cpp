// Plays the game's sounds on one voice of SDL's audio device. One thread of the sound's
// own does all of it, in turn: it takes the newest request, finds its file's sound by
// identity or reads and decodes it (giving up as soon as a newer request comes), brings
// the device up if it is not, starts the sound, and lets the device go after a silence.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "platform/newest_request.h"
#include "platform/sdl/sound_cache.h"
#include "platform/sdl/sound_device.h"
#include "platform/sdl/wav_decode.h"
#include "platform/posix/wav_file.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Sound = SoundCache::Sound;

Clock::duration Length(const Sound& sound) {
  const auto frames = static_cast<std::int64_t>(sound == nullptr ? 0 : sound->bytes.size() / kDeviceFrameBytes);
  return std::chrono::microseconds(frames * 1000000 / kDeviceRate);
}

}  // namespace

struct SdlSound::Worker {
  Worker(assets::Resource default_wav, int idle_close_ms)
      : default_wav(default_wav), idle_close(std::chrono::milliseconds(idle_close_ms)) {
    thread = std::thread([this] { Loop(); });
  }

  ~Worker() {
    requests.Stop();
    thread.join();
  }

  // --- the sound's thread ---

  void Loop() {
    for (;;) {
      const NewestRequest::Wake wake = requests.Wait(device.IsUp() ? std::optional(quiet_at) : std::nullopt);
      if (wake.stop) break;
      if (wake.request) {
        Serve(wake.request->path, wake.request->number);
      } else if (wake.nudged) {
        Recover();
      } else {
        SleepIfQuiet();
      }
      awake = device.IsUp();
    }
    device.Down();
    // SDL keeps its error text for each thread that called it; a thread not of SDL's own
    // making hands it back itself.
    SDL_TLSCleanup();
  }

  // The sound the file at path holds (null: none, the default plays), or nothing when a
  // newer sound was asked for while it was read.
  std::optional<Sound> SoundAt(const std::string& path, std::uint64_t ask) {
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity) return Sound();
    if (const std::optional<Sound> known = cache.Find(*identity)) return known;
    const SoundFile file = ReadSoundFile(path);
    const auto wanted = [&] { return requests.Newest(ask); };
    Sound sound = file.bytes.empty() ? nullptr : DecodeWav(file.bytes.data(), file.bytes.size(), wanted);
    if (!wanted()) return std::nullopt;
    // What could not be read is not kept: it is looked at again next time.
    if (file.identity) cache.Put(path, *file.identity, sound);
    return sound;
  }

  const Sound& DefaultSound() {
    if (!default_decoded) default_sound = DecodeWav(default_wav.data, default_wav.size);
    default_decoded = true;
    return default_sound;
  }

  void Serve(const std::string& path, std::uint64_t ask) {
    const std::optional<Sound> found = SoundAt(path, ask);
    if (!found) return;  // the newer one plays instead
    // Without any sound to play (no default either), the one before is still cut off.
    const Sound& sound = *found != nullptr ? *found : DefaultSound();
    const bool up = device.Up();
    const bool started = requests.DoneIfNewest(ask, [&] {
      if (up) device.Start(sound);
      awake = up;
      return !up ? Played::kNothing : *found != nullptr ? Played::kFile : Played::kDefault;
    });
    if (!started) return;  // asked for meanwhile: it plays instead
    quiet_at = Clock::now() + Length(sound) + idle_close;
  }

  // A device went away: if it was this one, the next sound gets a new one at once.
  void Recover() {
    if (!device.Lost()) return;
    if (device.Up()) quiet_at = Clock::now() + idle_close;
  }

  void SleepIfQuiet() {
    if (!device.IsUp() || Clock::now() < quiet_at) return;
    if (device.Playing() && !device.Lost()) {
      quiet_at = Clock::now() + idle_close;
      return;
    }
    device.Down();
  }

  const assets::Resource default_wav;
  const Clock::duration idle_close;

  NewestRequest requests;
  std::atomic<bool> awake{false};  // whether the device is open, for the game's side to ask

  // The sound thread's own.
  SoundDevice device;
  SoundCache cache;
  Sound default_sound;
  bool default_decoded = false;
  Clock::time_point quiet_at;

  std::thread thread;
};

SdlSound::SdlSound() : SdlSound(assets::FindResource("DEFAULT").value_or(assets::Resource{})) {}

SdlSound::SdlSound(assets::Resource default_sound, int idle_close_ms)
    : worker_(std::make_unique<Worker>(default_sound, idle_close_ms)) {}

SdlSound::~SdlSound() = default;

void SdlSound::Play(const std::string& path) { worker_->requests.Ask(path); }

void SdlSound::DeviceRemoved() { worker_->requests.Nudge(); }

SdlSound::Played SdlSound::AwaitLatest() { return worker_->requests.AwaitDone(); }

bool SdlSound::DeviceAwake() { return worker_->awake; }

}  // namespace platform
