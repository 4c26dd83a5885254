// Plays the game's sounds on one voice of SDL's audio device. One thread of the sound's
// own does all of it, in turn: it takes the newest request, finds its file's sound by
// identity or reads and decodes it (giving up as soon as a newer request comes), brings
// the device up if it is not, starts the sound, and lets the device go after a silence.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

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
    {
      std::lock_guard<std::mutex> lock(mutex);
      stop = true;
    }
    changed.notify_all();
    thread.join();
  }

  // --- the game's side ---

  void Ask(const std::string& path) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      request_path = path;
      ++requested;
    }
    changed.notify_all();
  }

  void Removed() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      removed = true;
    }
    changed.notify_all();
  }

  Played AwaitLatest() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return settled == requested; });
    return last_played;
  }

  bool Awake() {
    std::lock_guard<std::mutex> lock(mutex);
    return awake;
  }

  // --- the sound's thread ---

  void Loop() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      const auto news = [&] { return stop || removed || requested != taken; };
      if (device.IsUp()) {
        changed.wait_until(lock, quiet_at, news);
      } else {
        changed.wait(lock, news);
      }
      if (stop) break;
      const bool recover = removed;
      removed = false;
      const bool asked = requested != taken;
      taken = requested;
      const std::string path = request_path;
      lock.unlock();
      if (asked) {
        Serve(path, taken);
      } else if (recover) {
        Recover();
      } else {
        SleepIfQuiet();
      }
      lock.lock();
      awake = device.IsUp();
    }
    lock.unlock();
    device.Down();
    // SDL keeps its error text for each thread that called it; a thread not of SDL's own
    // making hands it back itself.
    SDL_TLSCleanup();
  }

  // Whether ask is still the newest sound asked for.
  bool Newest(std::uint64_t ask) {
    std::lock_guard<std::mutex> lock(mutex);
    return !stop && requested == ask;
  }

  // The sound the file at path holds (null: none, the default plays), or nothing when a
  // newer sound was asked for while it was read.
  std::optional<Sound> SoundAt(const std::string& path, std::uint64_t ask) {
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity) return Sound();
    if (const std::optional<Sound> known = cache.Find(*identity)) return known;
    const SoundFile file = ReadSoundFile(path);
    const auto wanted = [&] { return Newest(ask); };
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
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (ask != requested) return;  // asked for meanwhile: it plays instead
      if (up) device.Start(sound);
      last_played = !up ? Played::kNothing : *found != nullptr ? Played::kFile : Played::kDefault;
      settled = ask;
      awake = up;
    }
    changed.notify_all();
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

  // Shared, under mutex.
  std::mutex mutex;
  std::condition_variable changed;
  bool stop = false;
  bool removed = false;
  std::string request_path;
  std::uint64_t requested = 0;  // sounds asked for so far
  std::uint64_t settled = 0;    // the latest that started (or found no device)
  Played last_played = Played::kNothing;
  bool awake = false;

  // The sound thread's own.
  std::uint64_t taken = 0;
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

void SdlSound::Play(const std::string& path) { worker_->Ask(path); }

void SdlSound::DeviceRemoved() { worker_->Removed(); }

SdlSound::Played SdlSound::AwaitLatest() { return worker_->AwaitLatest(); }

bool SdlSound::DeviceAwake() { return worker_->Awake(); }

}  // namespace platform
