// Starting the game with the environment a test needs.
#include "harness/game.h"

#include <signal.h>

#include <cstdlib>
#include <stdexcept>

#include "harness/playfield.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"

namespace e2e {

std::filesystem::path BuiltGameFolder() { return KAVIX_BINARY_DIR; }
std::filesystem::path SourceFolder() { return KAVIX_SOURCE_DIR; }

void CopyGameInto(const std::filesystem::path& folder, bool with_sounds) {
  namespace fs = std::filesystem;
  fs::copy_file(BuiltGameFolder() / "kavix", folder / "kavix", fs::copy_options::overwrite_existing);
  if (with_sounds) fs::copy(BuiltGameFolder() / "Sound", folder / "Sound", fs::copy_options::recursive);
}

RunningGame::RunningGame(const std::string& display, XClient& x, const GameSetup& setup) : x_(x), setup_(setup) {
  SpawnOptions options;
  options.argv = setup.launcher;
  if (setup.executable_fd >= 0) {
    options.argv.push_back("/proc/self/fd/" + std::to_string(setup.executable_fd));
    options.keep_fds.push_back(setup.executable_fd);
  } else {
    options.argv.push_back((setup.folder / setup.executable).string());
  }
  std::string path = setup.path_prefix;
  if (const char* inherited = std::getenv("PATH")) path += (path.empty() ? "" : ":") + std::string(inherited);
  if (!setup.audio_file.empty()) audio_ = std::make_unique<DiskAudioRecorder>(setup.audio_file);
  options.env = {{"DISPLAY", display},
                 {"SDL_VIDEODRIVER", "x11"},
                 {"SDL_AUDIODRIVER", "disk"},
                 {"SDL_DISKAUDIOFILE", audio_ ? audio_->Fifo().string() : "/dev/null"},
                 {"PATH", path}};
  // The scale the test asks for, never one from the machine's own desktop.
  options.env["KAVIX_SCALE"] = "";
  options.env["GDK_SCALE"] = "";
  for (const auto& [name, value] : setup.env) options.env[name] = value;
  options.output_file = setup.log_file.string();
  options.work_dir = setup.work_dir.string();
  process_ = ChildProcess(options);

  window_ = x_.WaitForWindowOf(process_.Pid(), seconds(20));
  if (window_ == 0) throw std::runtime_error("the game's window did not show up; its output:\n" + Log());
  const bool title_shown = WaitUntil(
      [&] {
        const Image shot = DesignShot();
        return !shot.Empty() && shot.CountNonBlack(playfield::kTitlePicture) > 10000;
      },
      seconds(20));
  if (!title_shown) throw std::runtime_error("the title picture did not appear; the game's output:\n" + Log());
  if (!WaitForPointerInput()) throw std::runtime_error("the game does not answer the pointer; its output:\n" + Log());
}

bool RunningGame::WaitForPointerInput() {
  // Input that comes in the game's first moments can be lost before it reaches the game
  // (the X server's pointer events meet no SDL event), so the tests begin only once the
  // game is seen to answer the pointer: the credit strip raises its frame under it.
  const Rect strip = playfield::kCreditStrip;
  auto raised = [&](const Image& shot) {
    return !shot.Empty() && shot.At(strip.x + 1, strip.y) == kWhite && shot.At(strip.x + 1, strip.Bottom() - 1) == kShadow;
  };
  const bool answered = WaitUntil(
      [&] {
        MoveTo(strip.x + strip.w / 2 + 1, strip.y + strip.h / 2);
        MoveTo(strip.x + strip.w / 2, strip.y + strip.h / 2);
        return WaitUntil([&] { return raised(DesignShot()); }, milliseconds(300));
      },
      seconds(20), milliseconds(0));
  MoveTo(300, 100);
  return answered && WaitUntil([&] { return !raised(DesignShot()); }, seconds(10));
}

void RunningGame::MoveTo(int x, int y) {
  const int s = setup_.scale;
  x_.MoveTo(window_, x * s + s - 1, y * s + s - 1);
}

void RunningGame::Click(int x, int y) {
  MoveTo(x, y);
  x_.Press();
  x_.Release();
}

void RunningGame::Stop() { kill(process_.Pid(), SIGSTOP); }
void RunningGame::Continue() { kill(process_.Pid(), SIGCONT); }

std::string RunningGame::Log() const { return setup_.log_file.empty() ? std::string() : ReadFile(setup_.log_file); }

}  // namespace e2e
