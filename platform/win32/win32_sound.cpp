// The sound worker: read, check, stop the old sound, start the new one.
#include "platform/win32/win32_sound.h"

#include <windows.h>

#include <mmsystem.h>

#include "platform/win32/wav_file.h"

// windows.h names FindResource for its own resources; the game's table is meant here.
#undef FindResource

namespace platform {
namespace {

constexpr DWORD kFromMemory = SND_MEMORY | SND_ASYNC | SND_NODEFAULT;

bool PlayBytes(const std::uint8_t* data) {
  return data != nullptr && PlaySoundW(reinterpret_cast<LPCWSTR>(data), nullptr, kFromMemory);
}

}  // namespace

Win32Sound::Win32Sound() : fallback_(assets::FindResource("DEFAULT").value_or(assets::Resource{})) {
  worker_ = std::thread([this] { Work(); });
}

Win32Sound::~Win32Sound() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  PlaySoundW(nullptr, nullptr, 0);  // nothing may read playing_ once it is gone
}

void Win32Sound::Play(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = path;
    ++requested_;
  }
  wake_.notify_one();
}

void Win32Sound::WaitUntilHandled() {
  std::unique_lock<std::mutex> lock(mutex_);
  handled_.wait(lock, [this] { return done_ == requested_; });
}

Win32Sound::Played Win32Sound::LastPlayed() {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_played_;
}

void Win32Sound::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
    if (stopping_) return;
    const std::string path = std::move(*pending_);
    pending_.reset();
    const std::uint64_t taken = requested_;
    lock.unlock();
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWavFile(path);
    Start(bytes);
    lock.lock();
    last_played_ = bytes ? Played::kFile : Played::kDefault;
    done_ = taken;
    handled_.notify_all();
  }
}

void Win32Sound::Start(const std::optional<std::vector<std::uint8_t>>& bytes) {
  // Stopping waits for the player to let go of the old samples; only then may they go.
  PlaySoundW(nullptr, nullptr, 0);
  playing_ = bytes.value_or(std::vector<std::uint8_t>{});
  if (bytes && PlayBytes(playing_.data())) return;
  playing_.clear();
  if (PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr, SND_ALIAS_ID | SND_ASYNC | SND_NODEFAULT)) {
    return;
  }
  PlayBytes(fallback_.data);
}

}  // namespace platform
