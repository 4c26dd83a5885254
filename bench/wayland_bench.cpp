// The Wayland benchmark: the game and the wl_shm floor side by side, each under a private
// headless sway of its own (no graphics card, as on a laptop saving power or a virtual
// machine), measured over the same rounds: the title, the running game, the game over.
// Each program is counted with its compositor, whose work it makes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "harness/playfield.h"
#include "harness/process.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "proc_sample.h"
#include "wayland/keyboard.h"
#include "wayland/sway.h"
#include "wayland/virtual_pointer.h"
#include "wayland/wayland_game.h"

namespace bench {
namespace {

using e2e::Clock;
using e2e::milliseconds;
using e2e::seconds;

constexpr auto kRound = seconds(10);
constexpr int kRunningRounds = 3;

struct Figures {
  double cpu = 0, compositor = 0;  // CPU seconds per wall second
  double wakeups = 0, compositor_wakeups = 0;
  std::map<std::string, double> thread_wakeups;
  int threads = 0;
  double rss_mb = 0, peak_mb = 0;
};

int Threads(pid_t pid) {
  std::error_code error;
  int n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error);
       !error && it != std::filesystem::directory_iterator(); ++it) {
    ++n;
  }
  return n;
}

// Wake-ups over a round by thread name: threads that came or went count what they did there.
double Wakeups(const ProcSample& before, const ProcSample& after, double wall, std::map<std::string, double>* by) {
  double sum = 0;
  for (const auto& [thread, n] : after.wakeups_by_thread) {
    const auto was = before.wakeups_by_thread.find(thread);
    const double rate = std::max(0.0, (n - (was == before.wakeups_by_thread.end() ? 0 : was->second)) / wall);
    if (by != nullptr) (*by)[thread] = rate;
    sum += rate;
  }
  return sum;
}

// One program and its compositor.
struct Subject {
  Subject(pid_t program_pid, pid_t compositor_pid) : program(program_pid), compositor(compositor_pid) {}
  pid_t program, compositor;
  ProcSample own, server;
  Clock::time_point begin;

  void Begin() {
    own = SampleProcess(program);
    server = SampleProcess(compositor);
    begin = Clock::now();
  }
  Figures End() const {
    const ProcSample own_now = SampleProcess(program), server_now = SampleProcess(compositor);
    const double wall = e2e::SecondsSince(begin);
    Figures f;
    f.cpu = (own_now.cpu_seconds - own.cpu_seconds) / wall;
    f.compositor = (server_now.cpu_seconds - server.cpu_seconds) / wall;
    f.wakeups = Wakeups(own, own_now, wall, &f.thread_wakeups);
    f.compositor_wakeups = Wakeups(server, server_now, wall, nullptr);
    f.threads = Threads(program);
    f.rss_mb = static_cast<double>(e2e::MemoryKb(program, "VmRSS")) / 1024.0;
    f.peak_mb = static_cast<double>(own_now.peak_kb) / 1024.0;
    return f;
  }
};

std::vector<Figures> Round(std::vector<Subject*> subjects) {
  for (Subject* s : subjects) s->Begin();
  std::this_thread::sleep_for(kRound);
  std::vector<Figures> figures;
  for (Subject* s : subjects) figures.push_back(s->End());
  return figures;
}

struct Row {
  std::string name;
  Figures f, floor;
};

void PrintTable(const std::vector<Row>& rows) {
  std::printf("| program, state, round | CPU %%core | +compositor | x floor | +comp. x floor | wake-ups/s | "
              "compositor wake-ups/s | threads | RSS MB | peak MB |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& r : rows) {
    const double sum = r.f.cpu + r.f.compositor, floor_sum = r.floor.cpu + r.floor.compositor;
    std::printf("| %s | %.3f | %.3f | %.2f | %.2f | %.1f | %.1f | %d | %.1f | %.1f |\n", r.name.c_str(), r.f.cpu * 100,
                sum * 100, r.floor.cpu > 0 ? r.f.cpu / r.floor.cpu : 0.0, floor_sum > 0 ? sum / floor_sum : 0.0,
                r.f.wakeups, r.f.compositor_wakeups, r.f.threads, r.f.rss_mb, r.f.peak_mb);
  }
}

void PrintThreads(const std::string& name, const Figures& f) {
  std::printf("wake-ups/s by thread, %s:", name.c_str());
  for (const auto& [thread, rate] : f.thread_wakeups) std::printf(" %s %.1f", thread.c_str(), rate);
  std::printf("\n");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const std::string build = argc > 1 ? argv[1] : "build";
  e2e::TempDir temp;

  // Both compositors alike: one output, a keyboard held (the game's window then has the
  // focus and its caret blinks, as a player's would) and a pointer.
  e2e::PrivateSway floor_sway(1280, 1024), game_sway(1280, 1024);
  e2e::HeldKeyboard floor_keys(floor_sway), game_keys(game_sway);
  e2e::VirtualPointer pointer(game_sway);

  e2e::SpawnOptions floor_options;
  floor_options.argv = {build + "/kavix_bench_wl_floor"};
  floor_options.env = floor_sway.ClientEnv();
  e2e::ChildProcess floor_program(floor_options);
  e2e::WaylandGame game(game_sway, pointer, (temp / "game.log").string());
  const Clock::time_point opened = Clock::now();
  if (!floor_program.Running()) {
    std::fprintf(stderr, "the floor did not start\n");
    return 1;
  }
  Subject floor(floor_program.Pid(), floor_sway.Pid());
  Subject kavix(game.Pid(), game_sway.Pid());

  std::vector<Row> rows;
  const auto add = [&](const std::string& state, const std::vector<Figures>& f) {
    rows.push_back({"floor, " + state, f[0], f[0]});
    rows.push_back({"game, " + state, f[1], f[0]});
  };
  std::this_thread::sleep_until(opened + seconds(11));
  const std::vector<Figures> title = Round({&floor, &kavix});
  add("title", title);

  game.Click(e2e::playfield::kStartX, e2e::playfield::kStartY);
  pointer.MoveTo(game_sway.LogicalWidth() - 1, game_sway.LogicalHeight() - 1);
  const Clock::time_point started = Clock::now();
  std::this_thread::sleep_for(seconds(1));
  std::vector<Figures> running;
  for (int i = 1; i <= kRunningRounds; ++i) {
    running = Round({&floor, &kavix});
    add("running " + std::to_string(i), running);
  }
  std::this_thread::sleep_until(started + seconds(52));
  const std::vector<Figures> over = Round({&floor, &kavix});
  add("game over", over);

  PrintTable(rows);
  std::printf("\n");
  PrintThreads("game at title", title[1]);
  PrintThreads("game running (last round)", running[1]);
  PrintThreads("game over", over[1]);
  PrintThreads("floor running (last round)", running[0]);
  return 0;
}
