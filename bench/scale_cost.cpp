// What the whole scale factor costs: the running game at factor 1 and at factor 2 on one
// private Xvfb, in turns, measured the same way; factor 2 presents four times the pixels
// of the same damaged rectangles and should cost at most 1.5 times the CPU.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "damage_counter.h"
#include "harness/playfield.h"
#include "harness/process.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"
#include "proc_sample.h"

namespace bench {
namespace {

using e2e::Clock;
using e2e::milliseconds;
using e2e::seconds;

constexpr auto kWindow = seconds(8);
constexpr int kRounds = 3;
using e2e::playfield::kStartX;
using e2e::playfield::kStartY;
constexpr double kGoal = 1.5;

struct Cost {
  double cpu_share = 0;  // CPU seconds per wall second
  double pixels = 0;     // pixels presented per second
};

// One game at the factor, from Start through kWindow of play.
Cost Run(e2e::XClient& x, const std::string& display, const std::string& program, int scale) {
  e2e::SpawnOptions options;
  options.argv = {program};
  options.env = {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"},
                 {"KAVIX_SCALE", std::to_string(scale)}};
  e2e::ChildProcess game(options);
  const e2e::XWindow window = x.WaitForWindowOf(game.Pid(), seconds(20));
  e2e::WaitUntil(
      [&] {
        const e2e::Image shot = x.Capture(window);
        return !shot.Empty() && shot.CountNonBlack(shot.Bounds()) > 0;
      },
      seconds(20), milliseconds(10));
  DamageCounter damage(x, window);
  std::this_thread::sleep_for(seconds(1));
  x.MoveTo(window, 300 * scale, 100 * scale);
  x.Click(window, kStartX * scale, kStartY * scale);
  x.MoveTo(window, 300 * scale, 100 * scale);
  std::this_thread::sleep_for(seconds(1));
  damage.Pump();
  damage.Reset();
  const ProcSample before = SampleProcess(game.Pid());
  const Clock::time_point begin = Clock::now();
  while (Clock::now() - begin < kWindow) {
    std::this_thread::sleep_for(milliseconds(100));
    damage.Pump();
  }
  const ProcSample after = SampleProcess(game.Pid());
  const double wall = e2e::SecondsSince(begin);
  damage.Pump();
  return {(after.cpu_seconds - before.cpu_seconds) / wall, damage.Pixels() / wall};
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const std::string build = argc > 1 ? argv[1] : "build";
  // Room for the window at factor 2.
  e2e::PrivateXvfb xvfb("2400x1800");
  e2e::XClient x(xvfb.Display());
  bench::Cost total[3];
  for (int round = 0; round < bench::kRounds; ++round) {
    for (int scale : {1, 2}) {
      const bench::Cost cost = bench::Run(x, xvfb.Display(), build + "/kavix", scale);
      std::printf("round %d, factor %d: %6.2f %%core, %10.0f pixels/s\n", round + 1, scale, cost.cpu_share * 100,
                  cost.pixels);
      total[scale].cpu_share += cost.cpu_share / bench::kRounds;
      total[scale].pixels += cost.pixels / bench::kRounds;
    }
  }
  const double ratio = total[1].cpu_share > 0 ? total[2].cpu_share / total[1].cpu_share : 0;
  std::printf("\n| running game | CPU %%core | pixels/s   |\n|--------------|-----------|------------|\n");
  for (int scale : {1, 2}) {
    std::printf("| factor %d     | %9.2f | %10.0f |\n", scale, total[scale].cpu_share * 100, total[scale].pixels);
  }
  std::printf("\nfactor 2 costs %.2fx factor 1 (goal: at most %.1fx): %s\n", ratio, bench::kGoal,
              ratio <= bench::kGoal ? "met" : "NOT met");
  return 0;
}
