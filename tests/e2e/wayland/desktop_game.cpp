// Starting the game on a desktop compositor, finding it and starting a round.
#include "wayland/desktop_game.h"

#include "harness/playfield.h"
#include "harness/wait.h"
#include "wayland/title_pictures.h"

namespace e2e {
namespace {

namespace pf = playfield;

Rect Scaled(const Rect& r, int scale) { return {r.x * scale, r.y * scale, r.w * scale, r.h * scale}; }

}  // namespace

DesktopGame::DesktopGame(DesktopCompositor& desktop, const Image& title, const std::string& log_file)
    : desktop_(desktop) {
  SpawnOptions options;
  options.argv = {std::string(KAVIX_BINARY_DIR) + "/kavix"};
  options.env = desktop.ClientEnv();
  options.env["SDL_AUDIODRIVER"] = "dummy";
  options.env["KAVIX_SCALE"] = "";
  options.env["GDK_SCALE"] = "";
  // Without DISPLAY, SDL cannot fall back to X11, so a title that shows came through Wayland.
  options.unset = {"DISPLAY", "SDL_VIDEODRIVER"};
  options.output_file = log_file;
  process_ = ChildProcess(options);
  const Rect picture = Scaled(pf::kTitlePicture, desktop.Scale());
  // Only the picture is searched for: the caret blinks elsewhere in the window, and an exact match
  // of the whole could miss.
  const Image wanted = Crop(title, picture);
  Rect found{-1, 0, 0, 0};
  // A game that exits early ends the wait at once; area_ then stays empty and nothing is thrown.
  WaitUntil([&] { return (found = desktop.Find(wanted)).x >= 0 || !process_.Running(); }, seconds(20),
            milliseconds(100));
  // The match gives the picture's corner, so its scaled offset is taken off to reach the client
  // area's.
  if (found.x >= 0) area_ = Rect{found.x - picture.x, found.y - picture.y, title.Width(), title.Height()};
}

bool DesktopGame::ClickStart() {
  if (!area_) return false;
  const int s = desktop_.Scale();
  const Rect picture = Scaled(pf::kTitlePicture, s);
  const Rect on_screen{area_->x + picture.x, area_->y + picture.y, picture.w, picture.h};
  return WaitUntil(
      [&] {
        desktop_.Click(area_->x + pf::kStartX * s, area_->y + pf::kStartY * s);
        // The title counts as gone below 50000 non-black pixels of 580x450 = 261000 at scale 1; at
        // scale 2 both grow fourfold, to 200000 of 1044000. Otherwise Start is clicked again after
        // two seconds.
        return WaitUntil(
            [&] { return Crop(desktop_.Screen(), on_screen).CountNonBlack({0, 0, picture.w, picture.h}) < 50000 * s * s; },
            seconds(2));
      },
      seconds(15), milliseconds(0));
}

}  // namespace e2e
