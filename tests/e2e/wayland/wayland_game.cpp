// Starting the game on Wayland and watching it through grim.
#include "wayland/wayland_game.h"

#include <signal.h>

#include <stdexcept>

#include "harness/playfield.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"

namespace e2e {

WaylandGame::WaylandGame(PrivateSway& sway, VirtualPointer& pointer, const std::string& log_file,
                         const std::map<std::string, std::string>& env, int scale)
    : sway_(sway), pointer_(pointer), scale_(scale), log_file_(log_file) {
  SpawnOptions options;
  options.argv = {std::string(KAVIX_BINARY_DIR) + "/kavix"};
  options.env = sway.ClientEnv();
  options.env["SDL_AUDIODRIVER"] = "dummy";
  options.env["KAVIX_SCALE"] = "";
  options.env["GDK_SCALE"] = "";
  // Software GL on a loaded machine: two threads are plenty for a 585x503 texture.
  options.env["LP_NUM_THREADS"] = "2";
  for (const auto& [name, value] : env) options.env[name] = value;
  options.unset = {"DISPLAY", "SDL_VIDEODRIVER"};
  options.output_file = log_file;
  process_ = ChildProcess(options);

  const bool shown = WaitUntil(
      [&] {
        const Image shot = DesignShot();
        return !shot.Empty() && shot.CountNonBlack(playfield::kTitlePicture) > 10000;
      },
      seconds(20), milliseconds(100));
  if (!shown) throw std::runtime_error("the title did not show on Wayland; the game's output:\n" + ReadFile(log_file));
  // As on X11, the tests begin once the game answers the pointer: the credit strip
  // raises its frame under it.
  const Rect strip = playfield::kCreditStrip;
  auto raised = [&](const Image& shot) {
    return !shot.Empty() && shot.At(strip.x + 1, strip.y) == kWhite && shot.At(strip.x + 1, strip.Bottom() - 1) == kShadow;
  };
  const bool answered = WaitUntil(
      [&] {
        pointer_.MoveTo((strip.x + strip.w / 2 + 1) * scale_, (strip.y + strip.h / 2) * scale_);
        pointer_.MoveTo((strip.x + strip.w / 2) * scale_, (strip.y + strip.h / 2) * scale_);
        return WaitUntil([&] { return raised(DesignShot()); }, milliseconds(500));
      },
      seconds(20), milliseconds(0));
  // Off the window: the compositor draws the pointer into its pictures.
  pointer_.MoveTo(sway.LogicalWidth() - 1, sway.LogicalHeight() - 1);
  if (!answered || !WaitUntil([&] { return !raised(DesignShot()); }, seconds(10))) {
    throw std::runtime_error("the game does not answer the pointer on Wayland; its output:\n" + ReadFile(log_file));
  }
}

Image WaylandGame::Shot() { return sway_.Shot({0, 0, playfield::kWidth * scale_, playfield::kHeight * scale_}); }

Image WaylandGame::DesignShot() {
  const Image shot = Shot();
  return shot.Empty() ? shot : Reduce(shot, shot.Width() / playfield::kWidth);
}

void WaylandGame::MoveTo(int x, int y) { pointer_.MoveTo(x * scale_, y * scale_); }

void WaylandGame::Click(int x, int y) { pointer_.Click(x * scale_, y * scale_); }

void WaylandGame::Terminate(int* status) {
  kill(process_.Pid(), SIGTERM);
  if (!process_.WaitForEnd(seconds(10), status)) *status = -1;
}

}  // namespace e2e
