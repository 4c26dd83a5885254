// Start's sound on a real sound server: a private PulseAudio whose null sink's monitor is
// recorded, so "reaches the device" is when the server mixes the first non-silent frame.
// Several builds of the game take turns on the same server and X server, each round the
// same schedule: Start from the title once the start-up sound has been silent for long
// enough that a sleeping device is asleep, then in turns Start 1.5 s after the last
// sound (the device awake) and after more than five seconds of silence (asleep).
//
//   kavix_bench_sound_server <build folder> [name=path/to/kavix ...]
//
// With no games named it measures the build's own; the Sound folder is the build's for
// every game, so that only the programs differ.
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "harness/pulse_server.h"
#include "bench/start_sound.h"
#include "harness/game.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 4;          // games started per build, in turns with the others
constexpr int kPairsPerRound = 3;   // awake and asleep Starts in each game
// The start-up sound is 1.1 s and Start's 0.8 s long; a device that sleeps does so 5 s
// after the last sound ended, so these waits find it asleep with a margin.
constexpr auto kFirstStartAfter = e2e::seconds(8);
constexpr auto kAwakeAfter = e2e::milliseconds(1500);
constexpr auto kAsleepAfter = e2e::milliseconds(7500);

struct Samples {
  std::vector<double> ms;
  int device_open = 0;  // Starts that found the game's stream on the server
};

struct Build {
  std::string name;
  fs::path folder;  // the executable as kavix, with the Sound folder beside it
  Samples title, awake, asleep;
};

void Take(Samples& into, e2e::PrivatePulse& pulse, e2e::XClient& x, e2e::RunningGame& game, const char* what,
          const std::string& build) {
  const bool open = pulse.HasStream(game.Pid());
  const double ms = bench::StartSoundLatency(x, game, pulse.Onsets());
  into.ms.push_back(ms);
  into.device_open += open;
  std::fprintf(stderr, "%s, %s: %.1f ms (device %s)\n", build.c_str(), what, ms, open ? "open" : "closed");
}

void PlayRound(Build& build, e2e::PrivatePulse& pulse, e2e::XClient& x, const std::string& display) {
  e2e::TempDir temp;
  e2e::GameSetup setup;
  setup.folder = build.folder;
  setup.log_file = temp / "game.log";
  setup.env = pulse.ClientEnv();
  e2e::RunningGame game(display, x, setup);
  const e2e::Clock::time_point shown = e2e::Clock::now();
  std::this_thread::sleep_until(shown + kFirstStartAfter);
  Take(build.title, pulse, x, game, "from the title", build.name);
  for (int pair = 0; pair < kPairsPerRound; ++pair) {
    std::this_thread::sleep_for(kAwakeAfter);
    Take(build.awake, pulse, x, game, "awake", build.name);
    std::this_thread::sleep_for(kAsleepAfter);
    Take(build.asleep, pulse, x, game, "asleep", build.name);
  }
}

// "median / max (heard of asked)" in ms, and how many Starts found the device open.
std::string Figures(const Samples& s) {
  std::vector<double> heard;
  for (double ms : s.ms) {
    if (ms >= 0) heard.push_back(ms);
  }
  char text[96];
  if (heard.empty()) return "never heard | " + std::to_string(s.device_open);
  std::snprintf(text, sizeof text, "%5.1f / %5.1f (%zu of %zu) | %2d", bench::Median(heard),
                *std::max_element(heard.begin(), heard.end()), heard.size(), s.ms.size(), s.device_open);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path build_folder = argc > 1 ? argv[1] : "build";
  e2e::TempDir temp;
  std::vector<Build> builds;
  std::vector<std::string> named(argv + std::min(argc, 2), argv + argc);
  if (named.empty()) named.push_back("this build=" + (build_folder / "kavix").string());
  for (const std::string& arg : named) {
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos) throw std::runtime_error("a game is named as name=path/to/kavix, not " + arg);
    Build build;
    build.name = arg.substr(0, eq);
    build.folder = temp / std::to_string(builds.size());
    fs::create_directories(build.folder);
    fs::copy_file(arg.substr(eq + 1), build.folder / "kavix");
    fs::copy(build_folder / "Sound", build.folder / "Sound", fs::copy_options::recursive);
    builds.push_back(build);
  }

  e2e::PrivatePulse pulse;
  e2e::PrivateXvfb xvfb;
  e2e::XClient x(xvfb.Display());
  for (int round = 0; round < kRounds; ++round) {
    for (Build& build : builds) PlayRound(build, pulse, x, xvfb.Display());
  }

  std::printf("Start to its first sound at the sink, ms: median / max (heard of pressed); open: Starts that found\n"
              "the game's stream on the server\n");
  std::printf("| game | from the title | open | awake | open | asleep | open |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const Build& b : builds) {
    std::printf("| %s | %s | %s | %s |\n", b.name.c_str(), Figures(b.title).c_str(), Figures(b.awake).c_str(),
                Figures(b.asleep).c_str());
  }
  return 0;
}
