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
  requests_.Stop();
  worker_.join();
  PlaySoundW(nullptr, nullptr, 0);  // nothing may read playing_ once it is gone
}

void Win32Sound::Play(const std::string& path) { requests_.Ask(path); }

void Win32Sound::WaitUntilHandled() { requests_.AwaitDone(); }

Win32Sound::Played Win32Sound::LastPlayed() { return requests_.LastDone(); }

void Win32Sound::Work() {
  for (;;) {
    const NewestRequest::Wake wake = requests_.Wait();
    if (wake.stop) return;
    if (!wake.request) continue;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWavFile(wake.request->path);
    Start(bytes);
    requests_.Done(wake.request->number, bytes ? Played::kFile : Played::kDefault);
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
