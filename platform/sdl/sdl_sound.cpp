// Plays the game's sounds on one voice of SDL's audio device. Two threads do the work:
// the player looks files up by identity and starts sounds; the decoder reads and decodes
// files that are not known yet, so a long decode never holds up a sound already known.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/sdl/device_voice.h"
#include "platform/sdl/sound_cache.h"
#include "platform/sdl/wav_decode.h"
#include "platform/sdl/wav_file.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration Length(const DecodedSound* sound) {
  const auto frames = static_cast<std::int64_t>(sound == nullptr ? 0 : sound->bytes.size() / kDeviceFrameBytes);
  return std::chrono::microseconds(frames * 1000000 / kDeviceRate);
}

}  // namespace

struct SdlSound::Worker {
  // A file the decoder is to read, as the player saw it.
  struct Job {
    std::string path;
    FileIdentity identity;
  };
  // What came of a job: the identity of what was actually read (none if nothing could
  // be), and its sound (null when it held none).
  struct Result {
    Job job;
    std::optional<FileIdentity> read;
    std::unique_ptr<DecodedSound> sound;
  };

  // Takes over the voice with its device open.
  Worker(std::unique_ptr<DeviceVoice> open_voice, std::unique_ptr<const DecodedSound> default_decoded,
         int idle_close_ms)
      : voice(std::move(open_voice)),
        default_sound(std::move(default_decoded)),
        idle_close(std::chrono::milliseconds(idle_close_ms)) {
    quiet_at = Clock::now() + idle_close;
    player = std::thread([this] { PlayerLoop(); });
    decoder = std::thread([this] { DecoderLoop(); });
  }

  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stop = true;
    }
    changed.notify_all();
    player.join();
    decoder.join();
    voice->Close();  // before the sounds it may be reading go
  }

  void Ask(const std::string& path) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      request_path = path;
      ++requested;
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
    return device_open;
  }

  // --- the player thread ---

  void PlayerLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      const auto news = [&] { return stop || result.has_value() || requested != taken; };
      if (device_open) {
        changed.wait_until(lock, quiet_at, news);
      } else {
        changed.wait(lock, news);
      }
      if (stop) return;
      if (result) {
        Result done = std::move(*result);
        result.reset();
        changed.notify_all();  // the decoder may go on
        lock.unlock();
        Decoded(done);
      } else if (requested != taken) {
        taken = requested;
        const std::string path = request_path;
        lock.unlock();
        Asked(path, taken);
      } else {
        lock.unlock();
        SleepIfQuiet();
      }
      lock.lock();
    }
  }

  void Asked(const std::string& path, std::uint64_t ask) {
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity) return Start(ask, nullptr);
    if (const std::optional<const DecodedSound*> known = cache.Find(*identity)) return Start(ask, *known);
    waiting = Waiting{ask, *identity};
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (!(decoding && *decoding == *identity)) job = Job{path, *identity};
    }
    changed.notify_all();
  }

  void Decoded(Result& done) {
    // What could not be read decoded to nothing, and the default sound plays for it.
    const DecodedSound* decoded =
        done.read ? cache.Put(done.job.path, *done.read, std::move(done.sound), playing) : nullptr;
    if (waiting && waiting->identity == done.job.identity) {
      const std::uint64_t ask = waiting->ask;
      waiting.reset();
      Start(ask, decoded);
    }
  }

  // Starts decoded (the default sound for null) if ask is still the latest sound asked for.
  void Start(std::uint64_t ask, const DecodedSound* decoded) {
    const DecodedSound* sound = decoded != nullptr ? decoded : default_sound.get();
    if (!device_open) {
      const bool opened = voice->Open();
      std::lock_guard<std::mutex> lock(mutex);
      device_open = opened;
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (ask != requested) return;  // a newer sound was asked for meanwhile: it plays instead
      // Without any sound to play (no default either), the one before is still cut off.
      if (device_open) voice->Start(sound);
      playing = sound;
      last_played = !device_open ? Played::kNothing : decoded != nullptr ? Played::kFile : Played::kDefault;
      settled = ask;
      waiting.reset();
    }
    changed.notify_all();
    quiet_at = Clock::now() + Length(sound) + idle_close;
  }

  void SleepIfQuiet() {
    if (!device_open || Clock::now() < quiet_at) return;
    if (voice->Playing()) {
      quiet_at = Clock::now() + idle_close;
      return;
    }
    voice->Close();
    std::lock_guard<std::mutex> lock(mutex);
    device_open = false;
    playing = nullptr;
  }

  // --- the decoder thread ---

  void DecoderLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stop || (job.has_value() && !result.has_value()); });
      if (stop) return;
      Job next = std::move(*job);
      job.reset();
      decoding = next.identity;
      lock.unlock();
      SoundFile file = ReadSoundFile(next.path);
      std::unique_ptr<DecodedSound> sound = file.bytes.empty() ? nullptr : DecodeWav(file.bytes.data(), file.bytes.size());
      lock.lock();
      decoding.reset();
      result = Result{std::move(next), file.identity, std::move(sound)};
      changed.notify_all();
    }
  }

  struct Waiting {
    std::uint64_t ask;
    FileIdentity identity;
  };

  const std::unique_ptr<DeviceVoice> voice;  // the player thread's, once started
  const std::unique_ptr<const DecodedSound> default_sound;
  const Clock::duration idle_close;

  // Shared, under mutex.
  std::mutex mutex;
  std::condition_variable changed;
  bool stop = false;
  std::string request_path;
  std::uint64_t requested = 0;  // sounds asked for so far
  std::uint64_t settled = 0;    // the latest that started (or found no device)
  Played last_played = Played::kNothing;
  bool device_open = true;
  std::optional<Job> job;
  std::optional<FileIdentity> decoding;
  std::optional<Result> result;

  // The player thread's own.
  std::uint64_t taken = 0;
  std::optional<Waiting> waiting;  // the latest sound asked for, while its file decodes
  SoundCache cache;
  const DecodedSound* playing = nullptr;  // the sound started last, while the device is open
  Clock::time_point quiet_at;

  std::thread player;
  std::thread decoder;
};

SdlSound::SdlSound() : SdlSound(assets::FindResource("DEFAULT").value_or(assets::Resource{})) {}

SdlSound::SdlSound(assets::Resource default_sound, int idle_close_ms) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    owns_audio_subsystem_ = true;
  }
  auto voice = std::make_unique<DeviceVoice>();
  if (!voice->Open()) {
    // No device: the game runs silent, and SDL's audio goes, with the thread that SDL's
    // ALSA driver keeps watching for devices (it wakes ten times a second).
    while (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    owns_audio_subsystem_ = false;
    return;
  }
  worker_ = std::make_unique<Worker>(std::move(voice), DecodeWav(default_sound.data, default_sound.size),
                                     idle_close_ms);
}

SdlSound::~SdlSound() {
  worker_.reset();
  if (owns_audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Play(const std::string& path) {
  if (worker_ != nullptr) worker_->Ask(path);
}

bool SdlSound::HasDevice() const { return worker_ != nullptr; }

SdlSound::Played SdlSound::AwaitLatest() {
  return worker_ != nullptr ? worker_->AwaitLatest() : Played::kNothing;
}

bool SdlSound::DeviceAwake() { return worker_ != nullptr && worker_->Awake(); }

}  // namespace platform
