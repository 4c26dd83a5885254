// From exec to the mapped window: the game on each kind of machine's sound (none at all,
// ALSA with no card, SDL's dummy driver, a sound server) side by side with the least an
// SDL program does to show a window (the floor), on a private Xvfb, rounds in turns.
// Usage: kavix_bench_first_window BUILD_DIR [rounds] [name=path/to/kavix ...]: other builds
// of the game (an older one, say) run beside, with ALSA and no card and with no sound.
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/start_sound.h"
#include "harness/process.h"
#include "harness/pulse_server.h"
#include "harness/temp_dir.h"
#include "harness/xvfb.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  std::string name;
  std::string path;
  std::map<std::string, std::string> env;
};

// Starts the program and waits for a window of its to be mapped on the root; the
// milliseconds from just before the fork, or -1 when none came in 10 s.
double TimeToMappedWindow(Display* x, const std::string& display, const Program& program) {
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, True);  // whatever came before this round goes
  e2e::SpawnOptions options;
  options.argv = {program.path};
  options.env = program.env;
  options.env["DISPLAY"] = display;
  options.env["SDL_VIDEODRIVER"] = "x11";
  const Clock::time_point exec = Clock::now();
  e2e::ChildProcess child(options);
  const Clock::time_point give_up = exec + std::chrono::seconds(10);
  while (Clock::now() < give_up) {
    while (XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) {
        return std::chrono::duration<double, std::milli>(Clock::now() - exec).count();
      }
    }
    pollfd fd{ConnectionNumber(x), POLLIN, 0};
    poll(&fd, 1, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s BUILD_DIR [rounds] [name=path/to/kavix ...]\n", argv[0]);
    return 2;
  }
  const std::string build = argv[1];
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
  e2e::PrivateXvfb xvfb;
  Display* x = XOpenDisplay(xvfb.Display().c_str());
  if (x == nullptr) return 1;
  e2e::PrivatePulse pulse;
  e2e::TempDir dir;
  // ALSA that knows no card, as on a machine without one.
  e2e::WriteFile(dir / "alsa.conf", "");

  const std::map<std::string, std::string> no_card = {{"SDL_AUDIODRIVER", "alsa"},
                                                       {"ALSA_CONFIG_PATH", (dir / "alsa.conf").string()}};
  const std::map<std::string, std::string> dummy = {{"SDL_AUDIODRIVER", "dummy"}};
  const std::string game = build + "/kavix";
  // The machine's own: whatever SDL finds here (ALSA's full configuration, on a machine
  // with no card and no server, looks through much more before it gives up).
  const std::map<std::string, std::string> own;
  std::vector<std::string> names = {"minimal SDL window (floor)", "game, ALSA and no sound card",
                                    "game, SDL_AUDIODRIVER=dummy", "game, a sound server", "game, the machine's own sound"};
  std::vector<Program> programs = {{"", build + "/kavix_bench_floor", {}},
                                   {"", game, no_card},
                                   {"", game, dummy},
                                   {"", game, pulse.ClientEnv()},
                                   {"", game, own}};
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos) continue;
    names.push_back(arg.substr(0, eq) + ", ALSA and no sound card");
    programs.push_back({"", arg.substr(eq + 1), no_card});
    names.push_back(arg.substr(0, eq) + ", SDL_AUDIODRIVER=dummy");
    programs.push_back({"", arg.substr(eq + 1), dummy});
    names.push_back(arg.substr(0, eq) + ", a sound server");
    programs.push_back({"", arg.substr(eq + 1), pulse.ClientEnv()});
    names.push_back(arg.substr(0, eq) + ", the machine's own sound");
    programs.push_back({"", arg.substr(eq + 1), own});
  }
  for (std::size_t i = 0; i < programs.size(); ++i) programs[i].name = names[i];
  std::vector<std::vector<double>> times(programs.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < programs.size(); ++i) times[i].push_back(TimeToMappedWindow(x, xvfb.Display(), programs[i]));
  }
  std::printf("exec to mapped window, ms over %d rounds: median (min - max)\n", rounds);
  for (std::size_t i = 0; i < programs.size(); ++i) {
    double least = times[i][0], most = times[i][0];
    for (double t : times[i]) least = std::min(least, t), most = std::max(most, t);
    std::printf("  %-36s %6.1f (%5.1f - %5.1f)\n", programs[i].name.c_str(), bench::Median(times[i]), least, most);
  }
  XCloseDisplay(x);
  return 0;
}
