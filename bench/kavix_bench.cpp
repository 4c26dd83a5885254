// The benchmark: the game in its three states and the two reference programs, one after
// another on one private Xvfb, measured the same way and printed side by side.
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "damage_counter.h"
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

constexpr auto kWindow = seconds(8);  // each measurement
constexpr int kStartX = 552, kStartY = 480;

struct Row {
  std::string name;
  double cpu_share = 0;     // CPU seconds per wall second
  double wakeups = 0;       // context switches per second
  double frames = 0;        // frames presented per second
  double pixels = 0;        // pixels presented per second
  double peak_mb = 0;       // VmHWM so far
  double first_frame_ms = 0;
};

class Subject {
 public:
  Subject(e2e::XClient& x, const std::string& display, const std::string& program) : x_(x) {
    e2e::SpawnOptions options;
    options.argv = {program};
    options.env = {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
    const Clock::time_point spawned = Clock::now();
    process_ = e2e::ChildProcess(options);
    window_ = x_.WaitForWindowOf(process_.Pid(), seconds(20));
    e2e::WaitUntil(
        [&] {
          const e2e::Image shot = x_.Capture(window_);
          return !shot.Empty() && shot.CountNonBlack(shot.Bounds()) > 0;
        },
        seconds(20), milliseconds(1));
    first_frame_ms_ = e2e::SecondsSince(spawned) * 1000;
    damage_ = std::make_unique<DamageCounter>(x_, window_);
  }

  e2e::XWindow Window() const { return window_; }

  Row Measure(const std::string& name) {
    damage_->Pump();
    damage_->Reset();
    const ProcSample before = SampleProcess(process_.Pid());
    const Clock::time_point begin = Clock::now();
    while (Clock::now() - begin < kWindow) {
      std::this_thread::sleep_for(milliseconds(100));
      damage_->Pump();
    }
    const ProcSample after = SampleProcess(process_.Pid());
    const double wall = e2e::SecondsSince(begin);
    damage_->Pump();
    Row row;
    row.name = name;
    row.cpu_share = (after.cpu_seconds - before.cpu_seconds) / wall;
    row.wakeups = (after.switches - before.switches) / wall;
    row.frames = damage_->Frames() / wall;
    row.pixels = damage_->Pixels() / wall;
    row.peak_mb = after.peak_kb / 1024.0;
    row.first_frame_ms = first_frame_ms_;
    return row;
  }

 private:
  e2e::XClient& x_;
  e2e::ChildProcess process_;
  e2e::XWindow window_ = 0;
  double first_frame_ms_ = 0;
  std::unique_ptr<DamageCounter> damage_;
};

void Print(const std::vector<Row>& rows, const Row& floor) {
  std::printf("| %-18s | %9s | %7s | %10s | %7s | %9s | %13s | %8s | %11s |\n", "program, state", "CPU %core",
              "x floor", "wake-ups/s", "x floor", "frames/s", "pixels/s", "peak MB", "1st frame ms");
  std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", "--------------------", "-----------", "---------", "------------",
              "---------", "-----------", "---------------", "----------", "-------------");
  for (const Row& r : rows) {
    std::printf("| %-18s | %9.2f | %7.2f | %10.1f | %7.2f | %9.1f | %13.0f | %8.1f | %11.0f |\n", r.name.c_str(),
                r.cpu_share * 100, floor.cpu_share > 0 ? r.cpu_share / floor.cpu_share : 0.0, r.wakeups,
                floor.wakeups > 0 ? r.wakeups / floor.wakeups : 0.0, r.frames, r.pixels, r.peak_mb, r.first_frame_ms);
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const std::string build = argc > 1 ? argv[1] : "build";
  e2e::PrivateXvfb xvfb;
  e2e::XClient x(xvfb.Display());
  std::vector<Row> rows;

  {
    Subject floor(x, xvfb.Display(), build + "/kavix_bench_floor");
    std::this_thread::sleep_for(seconds(1));
    rows.push_back(floor.Measure("floor"));
  }
  {
    Subject naive(x, xvfb.Display(), build + "/kavix_bench_naive");
    std::this_thread::sleep_for(seconds(1));
    rows.push_back(naive.Measure("naive renderer"));
  }
  {
    Subject game(x, xvfb.Display(), build + "/kavix");
    // The pointer rests over the playfield, away from the credit strip, as a player's would.
    x.MoveTo(game.Window(), 300, 100);
    std::this_thread::sleep_for(seconds(1));
    rows.push_back(game.Measure("game, title"));
    x.Click(game.Window(), kStartX, kStartY);
    x.MoveTo(game.Window(), 300, 100);
    const Clock::time_point started = Clock::now();
    std::this_thread::sleep_for(seconds(1));
    rows.push_back(game.Measure("game, running"));
    // The game ends 50 s after Start; then measure the frozen end.
    std::this_thread::sleep_until(started + seconds(52));
    rows.push_back(game.Measure("game, game over"));
  }
  Print(rows, rows.front());
  std::fflush(stdout);
  return std::system((build + "/kavix_bench_core").c_str()) == 0 ? 0 : 1;
}
