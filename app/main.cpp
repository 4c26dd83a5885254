// The program's entry: SDL, the ports, Form1 (its FormCreate runs as it is built), the
// window, and the message loop until the window is closed.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "assets/resources.h"

#include "game/credits.h"
#include "game/kavix_form.h"
#include "platform/disk_files.h"
#include "platform/executable_folder.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_shell.h"
#include "platform/sdl/sdl_tooltip.h"
#include "platform/sdl/ttf_font_engine.h"
#include "platform/sdl/window.h"

namespace {

// The version the executable's own version record carries.
std::string GameVersion() {
  const auto record = assets::FindResource("VERSION");
  if (!record) return std::string();
  return app::RecordedVersion(std::string_view(reinterpret_cast<const char*>(record->data), record->size));
}

#ifdef KAVIX_BEAT_TRACE
// The benchmark's build of the game (bench/): one line a beat on standard output, the
// beat and when its ticks ran. A build option and not a setting, since the game reads
// none: the player's program never traces.
void TraceBeat(tk::Beat beat, std::int64_t monotonic_ns) {
  std::printf("%lld %lld\n", static_cast<long long>(beat), static_cast<long long>(monotonic_ns));
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // --version and --help answer before anything opens, so they work without a display.
  if (const auto answer = app::CommandLineAnswer(std::vector<std::string>(argv + 1, argv + argc), GameVersion())) {
    std::fputs(answer->c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  // The only failure the game reports: without a display there can be no window.
  platform::SdlSession sdl(kApplicationTitle);
  if (!sdl.VideoUp()) {
    std::fprintf(stderr, "%s\n", platform::NoDisplayMessage(sdl.VideoError()).c_str());
    return 1;
  }

  // FormCreate may install the hand cursor and plays the start-up sound, so the ports
  // must be ready before the form is built.
  platform::SdlSound sound;
  platform::SdlCursors cursors;
  platform::SdlShell shell;
  platform::DiskFiles files;
  platform::TtfFontEngine fonts;
  platform::SdlTooltip tooltip(fonts);
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  KavixForm form(KavixPorts{fonts, cursors, tooltip, sound, shell, files, platform::ExecutableFolder(), seed});

  platform::Window window(form, kApplicationTitle);
  if (!window.Ok()) {
    std::fprintf(stderr, "kavix: cannot open the window: %s\n", window.Error().c_str());
    return 1;
  }
  cursors.SetScale(window.Scale().UnitScale());
  tooltip.Attach(window.Handle(), form.Font, window.Scale().UnitScale());
  window.Show();
#ifdef KAVIX_BEAT_TRACE
  return platform::Run(form, window, TraceBeat);
#else
  return platform::Run(form, window);
#endif
}
