// The Wayland benchmark across scales: the game and the wl_shm floor (drawing at the
// output's scale), each under a compositor of its own, at output scales 1 to 4, under sway
// (headless, pixman) and mutter (nested on Xvfb, GL on llvmpipe), side by side. Once the
// round has started, five rounds of each are taken in turns, the floor's and the game's,
// and the median of each is reported, the compositor's share apart.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "harness/image.h"
#include "harness/playfield.h"
#include "harness/process.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "proc_sample.h"
#include "wayland/desktop_compositor.h"
#include "wayland/desktop_game.h"
#include "wayland/sway.h"
#include "wayland/title_pictures.h"
#include "wayland/virtual_pointer.h"
#include "wayland/wayland_game.h"

namespace bench {
namespace {

using e2e::seconds;

constexpr auto kRound = seconds(4);
constexpr int kRounds = 5;
// The output in the compositor's units: room for the window and its title bar.
constexpr int kOutputWidth = 800, kOutputHeight = 600;

// CPU in % of a core over a round: the program's and its compositor's.
struct Cost {
  double program = 0, compositor = 0;
  double Sum() const { return program + compositor; }
};

// A program and the processes that show it (the compositor, and for a nested one its X server).
struct Subject {
  pid_t program;
  std::vector<pid_t> compositor;

  Cost Measure() const {
    const ProcSample before = SampleProcess(program);
    std::vector<ProcSample> shown_before;
    for (pid_t p : compositor) shown_before.push_back(SampleProcess(p));
    const e2e::Clock::time_point begin = e2e::Clock::now();
    std::this_thread::sleep_for(kRound);
    const double wall = e2e::SecondsSince(begin);
    Cost cost;
    cost.program = (SampleProcess(program).cpu_seconds - before.cpu_seconds) / wall * 100;
    for (std::size_t i = 0; i < compositor.size(); ++i) {
      cost.compositor += (SampleProcess(compositor[i]).cpu_seconds - shown_before[i].cpu_seconds) / wall * 100;
    }
    return cost;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The floor's and the game's medians over rounds taken in turns, the first by turns too.
std::pair<Cost, Cost> Rounds(const Subject& floor, const Subject& game) {
  std::vector<double> fp, fc, gp, gc;
  for (int i = 0; i < kRounds; ++i) {
    const bool floor_first = i % 2 == 0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool is_floor = (turn == 0) == floor_first;
      const Cost c = (is_floor ? floor : game).Measure();
      (is_floor ? fp : gp).push_back(c.program);
      (is_floor ? fc : gc).push_back(c.compositor);
    }
  }
  return {{Median(fp), Median(fc)}, {Median(gp), Median(gc)}};
}

struct Row {
  std::string compositor;
  int scale;
  Cost floor, game;
};

e2e::SpawnOptions FloorOptions(const std::string& build, const std::map<std::string, std::string>& env) {
  e2e::SpawnOptions options;
  options.argv = {build + "/kavix_bench_wl_floor"};
  options.env = env;
  return options;
}

Row OnSway(const std::string& build, const e2e::TempDir& temp, int scale) {
  e2e::PrivateSway floor_sway(kOutputWidth * scale, kOutputHeight * scale, scale);
  e2e::PrivateSway game_sway(kOutputWidth * scale, kOutputHeight * scale, scale);
  e2e::ChildProcess floor(FloorOptions(build, floor_sway.ClientEnv()));
  e2e::VirtualPointer pointer(game_sway);
  e2e::WaylandGame game(game_sway, pointer, (temp / "game.log").string());
  game.Click(e2e::playfield::kStartX, e2e::playfield::kStartY);
  pointer.MoveTo(game_sway.LogicalWidth() - 1, game_sway.LogicalHeight() - 1);
  std::this_thread::sleep_for(seconds(1));
  const auto [f, g] = Rounds({floor.Pid(), {floor_sway.Pid()}}, {game.Pid(), {game_sway.Pid()}});
  return {"sway", scale, f, g};
}

Row OnMutter(const std::string& build, const e2e::TempDir& temp, int scale) {
  using e2e::Compositor;
  e2e::DesktopCompositor floor_mutter(Compositor::kMutter, kOutputWidth * scale, kOutputHeight * scale, scale);
  e2e::DesktopCompositor game_mutter(Compositor::kMutter, kOutputWidth * scale, kOutputHeight * scale, scale);
  e2e::ChildProcess floor(FloorOptions(build, floor_mutter.ClientEnv()));
  const e2e::Image title = scale == 1 ? e2e::X11Title() : e2e::BlowUp(e2e::X11Title(), scale);
  e2e::DesktopGame game(game_mutter, title, (temp / "game.log").string());
  if (!game.Area() || !game.ClickStart()) {
    std::fprintf(stderr, "the game did not start on mutter at scale %d:\n%s\n", scale,
                 e2e::ReadFile(temp / "game.log").c_str());
    std::exit(1);
  }
  game_mutter.PointerAway();
  std::this_thread::sleep_for(seconds(1));
  const auto [f, g] = Rounds({floor.Pid(), {floor_mutter.Pid(), floor_mutter.ServerPid()}},
                             {game.Pid(), {game_mutter.Pid(), game_mutter.ServerPid()}});
  return {"mutter", scale, f, g};
}

void Print(const std::vector<Row>& rows) {
  std::printf("| compositor, scale | floor %%core | +compositor | game %%core | +compositor | +comp. x floor | "
              "compositor's share of game+comp. | game x game at scale 1 |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const Row& r : rows) {
    double game_at_1 = 0;
    for (const Row& o : rows) {
      if (o.compositor == r.compositor && o.scale == 1) game_at_1 = o.game.program;
    }
    std::printf("| %s, %d | %.3f | %.3f | %.3f | %.3f | %.2f | %.0f%% | %.2f |\n", r.compositor.c_str(), r.scale,
                r.floor.program, r.floor.Sum(), r.game.program, r.game.Sum(),
                r.floor.Sum() > 0 ? r.game.Sum() / r.floor.Sum() : 0.0,
                r.game.Sum() > 0 ? r.game.compositor / r.game.Sum() * 100 : 0.0,
                game_at_1 > 0 ? r.game.program / game_at_1 : 0.0);
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const std::string build = argc > 1 ? argv[1] : "build";
  // Which compositors: "sway", "mutter" or both (the default).
  const std::string which = argc > 2 ? argv[2] : "both";
  e2e::TempDir temp;
  std::vector<Row> rows;
  for (const auto& [name, run] : std::vector<std::pair<std::string, std::function<Row(int)>>>{
           {"sway", [&](int s) { return OnSway(build, temp, s); }},
           {"mutter", [&](int s) { return OnMutter(build, temp, s); }}}) {
    if (which != "both" && which != name) continue;
    for (int scale = 1; scale <= 4; ++scale) {
      rows.push_back(run(scale));
      std::fprintf(stderr, "%s at scale %d measured\n", name.c_str(), scale);
    }
  }
  Print(rows);
  return 0;
}
