// Where Start's sound latency goes on a real sound server, without the game: SDL's audio
// device on the same private PulseAudio, opened in the game's format and buffer, timed
// at each step. Asleep: opening the device (SDL_OpenAudioDevice), the first callback
// after unpausing it with the sound already set, and the sound at the sink. Awake: a
// device running on silence for a second, the sound set at a moment unrelated to its
// callbacks, then its next callback and the sound at the sink.
//
//   kavix_bench_sound_device
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "harness/pulse_server.h"
#include "bench/start_sound.h"
#include "harness/process.h"
#include "harness/wait.h"

namespace {

using e2e::Clock;
constexpr int kRepetitions = 15;

// What the device's callback shares with the measuring thread.
struct Probe {
  std::atomic<bool> loud{false};
  std::atomic<Clock::rep> first_loud_fill{0};  // when the first buffer with sound was filled
};

void SDLCALL Fill(void* userdata, Uint8* out, int len) {
  auto& probe = *static_cast<Probe*>(userdata);
  auto* samples = reinterpret_cast<Sint16*>(out);
  const bool loud = probe.loud;
  for (int i = 0; i < len / 2; ++i) samples[i] = loud ? static_cast<Sint16>((i / 50) % 2 ? 4000 : -4000) : 0;
  Clock::rep none = 0;
  if (loud) probe.first_loud_fill.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
}

SDL_AudioDeviceID Open(Probe& probe) {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // the game's buffer
  want.callback = Fill;
  want.userdata = &probe;
  SDL_AudioSpec got{};
  return SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
double MsSince(Clock::time_point from, const Probe& probe) {
  return Ms(Clock::time_point(Clock::duration(probe.first_loud_fill.load())) - from);
}

struct Steps {
  std::vector<double> open, fill, sink;
};

void Print(const char* what, const Steps& s) {
  auto cell = [](const std::vector<double>& v) {
    static char text[4][32];
    static int next = 0;
    char* t = text[next++ % 4];
    if (v.empty()) return "";
    std::snprintf(t, 32, "%.1f (max %.1f)", bench::Median(v), *std::max_element(v.begin(), v.end()));
    return static_cast<const char*>(t);
  };
  std::printf("| %s | %s | %s | %s |\n", what, cell(s.open), cell(s.fill), cell(s.sink));
}

}  // namespace

int main() {
  e2e::PrivatePulse pulse;
  e2e::ScopedEnv env(pulse.ClientChanges());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
    return 1;
  }
  std::fprintf(stderr, "audio driver: %s\n", SDL_GetCurrentAudioDriver());
  std::mt19937 random(1);
  Steps asleep, awake;
  // The first sound the sink hears after asked, waited for up to 5 s.
  const auto onset_after = [&](Clock::time_point asked) {
    std::optional<Clock::time_point> onset;
    e2e::WaitUntil([&] { return (onset = pulse.Onsets().After(asked)).has_value(); }, e2e::seconds(5),
                   e2e::milliseconds(1));
    return onset;
  };
  for (int rep = 0; rep < kRepetitions; ++rep) {
    {
      Probe probe;
      probe.loud = true;  // the sound is known before the device opens, as in the game
      const Clock::time_point asked = Clock::now();
      const SDL_AudioDeviceID device = Open(probe);
      asleep.open.push_back(Ms(Clock::now() - asked));
      SDL_PauseAudioDevice(device, 0);
      const std::optional<Clock::time_point> onset = onset_after(asked);
      asleep.fill.push_back(MsSince(asked, probe));
      if (onset) asleep.sink.push_back(Ms(*onset - asked));
      std::fprintf(stderr, "asleep: opened %.1f, filled %.1f, at the sink %.1f ms\n", asleep.open.back(),
                   asleep.fill.back(), onset ? asleep.sink.back() : -1.0);
      std::this_thread::sleep_for(e2e::milliseconds(200));
      SDL_CloseAudioDevice(device);
    }
    std::this_thread::sleep_for(e2e::milliseconds(300));  // silence at the sink between the two
    {
      Probe probe;
      const SDL_AudioDeviceID device = Open(probe);
      SDL_PauseAudioDevice(device, 0);
      std::this_thread::sleep_for(e2e::milliseconds(1000 + random() % 23));
      const Clock::time_point asked = Clock::now();
      probe.loud = true;
      const std::optional<Clock::time_point> onset = onset_after(asked);
      awake.fill.push_back(MsSince(asked, probe));
      if (onset) awake.sink.push_back(Ms(*onset - asked));
      std::fprintf(stderr, "awake: filled %.1f, at the sink %.1f ms\n", awake.fill.back(),
                   onset ? awake.sink.back() : -1.0);
      std::this_thread::sleep_for(e2e::milliseconds(200));
      SDL_CloseAudioDevice(device);
    }
    std::this_thread::sleep_for(e2e::milliseconds(300));
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);

  std::printf("SDL's device on the private PulseAudio, ms from the sound asked for: median (max), %d runs\n",
              kRepetitions);
  std::printf("| device | opened | first buffer with the sound filled | sound at the sink |\n");
  std::printf("|---|---|---|---|\n");
  Print("asleep", asleep);
  Print("awake", awake);
  return 0;
}
