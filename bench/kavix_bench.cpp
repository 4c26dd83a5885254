// The benchmark: the game and the two reference programs side by side, each on an X
// server of its own, measured over the same rounds; then the game's beat alone and on
// two loaded cores, and the headless core.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "beat_trace.h"
#include "damage_counter.h"
#include "harness/playfield.h"
#include "harness/process.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"
#include "proc_sample.h"

namespace bench {
namespace {

using e2e::Clock;
using e2e::milliseconds;
using e2e::seconds;

constexpr auto kRound = seconds(10);
constexpr int kRunningRounds = 3;
using e2e::playfield::kStartX;
using e2e::playfield::kStartY;

// What one program did over one round.
struct Figures {
  double cpu = 0;        // own CPU seconds per wall second
  double server = 0;     // its X server's
  double wakeups = 0;    // voluntary context switches of all its threads per second
  double preempted = 0;  // involuntary ones per second
  std::map<std::string, double> thread_wakeups;
  std::map<std::string, double> thread_cpu;  // CPU seconds per wall second
  double frames = 0, pixels = 0;  // presented per second, seen from the server
  double peak_mb = 0;
};

// A program on an X server of its own.
class Subject {
 public:
  Subject(const std::string& name, const std::vector<std::string>& argv, const std::string& output = "")
      : name_(name), x_(xvfb_.Display()) {
    e2e::SpawnOptions options;
    options.argv = argv;
    options.env = {{"DISPLAY", xvfb_.Display()}, {"SDL_VIDEODRIVER", "x11"}};
    options.output_file = output;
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

  const std::string& Name() const { return name_; }
  double FirstFrameMs() const { return first_frame_ms_; }
  e2e::XClient& X() { return x_; }
  e2e::XWindow Window() const { return window_; }
  pid_t Pid() const { return process_.Pid(); }
  pid_t ServerPid() const { return xvfb_.Pid(); }

  void Begin() {
    damage_->Pump();
    damage_->Reset();
    own_ = SampleProcess(process_.Pid());
    server_ = SampleProcess(xvfb_.Pid());
    begin_ = Clock::now();
  }
  void Pump() { damage_->Pump(); }
  Figures End() {
    const ProcSample own = SampleProcess(process_.Pid());
    const ProcSample server = SampleProcess(xvfb_.Pid());
    const double wall = e2e::SecondsSince(begin_);
    damage_->Pump();
    Figures f;
    f.cpu = (own.cpu_seconds - own_.cpu_seconds) / wall;
    f.server = (server.cpu_seconds - server_.cpu_seconds) / wall;
    f.preempted = static_cast<double>(own.preemptions - own_.preemptions) / wall;
    for (const auto& [thread, n] : own.wakeups_by_thread) {
      // A thread that came or went in the round counts what it did while there.
      const auto before = own_.wakeups_by_thread.find(thread);
      f.thread_wakeups[thread] = (n - (before == own_.wakeups_by_thread.end() ? 0 : before->second)) / wall;
    }
    for (const auto& [thread, cpu] : own.cpu_by_thread) {
      const auto before = own_.cpu_by_thread.find(thread);
      f.thread_cpu[thread] = (cpu - (before == own_.cpu_by_thread.end() ? 0 : before->second)) / wall;
    }
    // Threads that ended in the round leave their count out of the total.
    f.wakeups = 0;
    for (const auto& [thread, rate] : f.thread_wakeups) f.wakeups += std::max(0.0, rate);
    f.frames = static_cast<double>(damage_->Frames()) / wall;
    f.pixels = static_cast<double>(damage_->Pixels()) / wall;
    f.peak_mb = static_cast<double>(own.peak_kb) / 1024.0;
    return f;
  }

 private:
  std::string name_;
  e2e::PrivateXvfb xvfb_;
  e2e::XClient x_;
  e2e::ChildProcess process_;
  e2e::XWindow window_ = 0;
  double first_frame_ms_ = 0;
  std::unique_ptr<DamageCounter> damage_;
  ProcSample own_, server_;
  Clock::time_point begin_;
};

// Measures every subject over the same round.
std::vector<Figures> Round(std::vector<Subject*> subjects) {
  for (Subject* s : subjects) s->Begin();
  const Clock::time_point begin = Clock::now();
  while (Clock::now() - begin < kRound) {
    std::this_thread::sleep_for(milliseconds(100));
    for (Subject* s : subjects) s->Pump();
  }
  std::vector<Figures> figures;
  for (Subject* s : subjects) figures.push_back(s->End());
  return figures;
}

struct Row {
  std::string name;
  Figures f;
  Figures floor;
  double first_frame_ms;
};

void PrintTable(const std::vector<Row>& rows) {
  std::printf("| program, state, round | CPU %%core | +X server | x floor | +X x floor | wake-ups/s | x floor | "
              "frames/s | pixels/s | peak MB | 1st frame ms |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& r : rows) {
    const double own = r.f.cpu, sum = r.f.cpu + r.f.server;
    const double floor_own = r.floor.cpu, floor_sum = r.floor.cpu + r.floor.server;
    std::printf("| %s | %.3f | %.3f | %.2f | %.2f | %.1f | %.2f | %.1f | %.0f | %.1f | %.0f |\n", r.name.c_str(),
                own * 100, sum * 100, floor_own > 0 ? own / floor_own : 0.0, floor_sum > 0 ? sum / floor_sum : 0.0,
                r.f.wakeups, r.floor.wakeups > 0 ? r.f.wakeups / r.floor.wakeups : 0.0, r.f.frames, r.f.pixels,
                r.f.peak_mb, r.first_frame_ms);
  }
}

void PrintThreads(const std::string& name, const Figures& f) {
  std::printf("wake-ups/s by thread, %s:", name.c_str());
  for (const auto& [thread, rate] : f.thread_wakeups) {
    const auto cpu = f.thread_cpu.find(thread);
    std::printf(" %s %.1f (%.3f%% CPU)", thread.c_str(), std::max(0.0, rate),
                cpu == f.thread_cpu.end() ? 0.0 : std::max(0.0, cpu->second * 100));
  }
  std::printf("; besides, preempted %.1f/s\n", f.preempted);
}

void PrintGaps(const char* what, const BeatGaps& g) {
  std::printf("beat gaps, %s: %d beats, p50 %.2f ms, p99 %.2f ms, max %.2f ms, %d over a beat late, "
              "%d bursts of beats back to back\n",
              what, g.beats, g.p50_ms, g.p99_ms, g.max_ms, g.late, g.bursts);
}

// The traced game on two cores shared with four busy loops, pinned to the machine's last
// two cores, its X server with it.
BeatGaps LoadedBeat(const std::string& build, const std::string& trace) {
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  const std::string pair = std::to_string(std::max(0L, cores - 2)) + "," + std::to_string(cores - 1);
  std::vector<e2e::ChildProcess> spinners;
  for (int i = 0; i < 4; ++i) {
    e2e::SpawnOptions spin;
    spin.argv = {"taskset", "-c", pair, "sh", "-c", "while :; do :; done"};
    spinners.emplace_back(spin);
  }
  std::int64_t from = 0, to = 0;
  {
    Subject game("game, loaded", {"taskset", "-c", pair, build + "/kavix_traced"}, trace);
    std::system(("taskset -a -p -c " + pair + " " + std::to_string(game.ServerPid()) + " >/dev/null").c_str());
    game.X().MoveTo(game.Window(), 300, 100);
    game.X().Click(game.Window(), kStartX, kStartY);
    game.X().MoveTo(game.Window(), 300, 100);
    std::this_thread::sleep_for(seconds(1));
    from = MonotonicNs();
    std::this_thread::sleep_for(seconds(20));
    to = MonotonicNs();
  }  // ended: its trace is written out
  return ReadBeatGaps(trace, from, to);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const std::string build = argc > 1 ? argv[1] : "build";
  e2e::TempDir temp;
  const std::string trace = (temp.Path() / "beats").string();

  Subject floor("floor", {build + "/kavix_bench_floor"});
  Subject naive("naive renderer", {build + "/kavix_bench_naive"});
  auto game_subject = std::make_unique<Subject>("game", std::vector<std::string>{build + "/kavix_traced"}, trace);
  Subject& game = *game_subject;
  const Clock::time_point opened = Clock::now();
  // The pointer rests over the playfield, away from the credit strip, as a player's would.
  game.X().MoveTo(game.Window(), 300, 100);
  std::vector<Row> rows;
  const auto add = [&](const std::string& state, const std::vector<Figures>& f) {
    rows.push_back({"floor, " + state, f[0], f[0], floor.FirstFrameMs()});
    rows.push_back({"naive, " + state, f[1], f[0], naive.FirstFrameMs()});
    rows.push_back({"game, " + state, f[2], f[0], game.FirstFrameMs()});
  };
  // The title once the start-up sound is 10 s past.
  std::this_thread::sleep_until(opened + seconds(11));
  const std::vector<Figures> title = Round({&floor, &naive, &game});
  add("title", title);

  game.X().Click(game.Window(), kStartX, kStartY);
  game.X().MoveTo(game.Window(), 300, 100);
  const Clock::time_point started = Clock::now();
  std::this_thread::sleep_for(seconds(1));
  const std::int64_t running_from = MonotonicNs();
  std::vector<Figures> running;
  for (int i = 1; i <= kRunningRounds; ++i) {
    running = Round({&floor, &naive, &game});
    add("running " + std::to_string(i), running);
  }
  const std::int64_t running_to = MonotonicNs();
  // The game ends 50 s after Start.
  std::this_thread::sleep_until(started + seconds(52));
  const std::vector<Figures> over = Round({&floor, &naive, &game});
  add("game over", over);

  game_subject.reset();  // ended: its trace is written out
  PrintTable(rows);
  std::printf("\n");
  PrintThreads("game at title", title[2]);
  PrintThreads("game running (last round)", running[2]);
  PrintThreads("game over", over[2]);
  PrintThreads("floor (last running round)", running[0]);
  PrintThreads("floor at title", title[0]);
  PrintGaps("game alone", ReadBeatGaps(trace, running_from, running_to));
  std::fflush(stdout);
  PrintGaps("two cores shared with four busy loops", LoadedBeat(build, (temp.Path() / "loaded_beats").string()));
  std::fflush(stdout);
  return std::system((build + "/kavix_bench_core").c_str()) == 0 ? 0 : 1;
}
