// The program's entry on Linux: the command line's answers, then the game on SDL's desktop.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/play.h"
#include "assets/resources.h"
#include "game/credits.h"
#include "platform/sdl/sdl_desktop.h"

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
constexpr platform::BeatTrace kTrace = TraceBeat;
#else
constexpr platform::BeatTrace kTrace = nullptr;
#endif

}  // namespace

int main(int argc, char** argv) {
  // --version and --help answer before anything opens, so they work without a display.
  if (const auto answer = app::CommandLineAnswer(std::vector<std::string>(argv + 1, argv + argc), GameVersion())) {
    std::fputs(answer->c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  platform::SdlDesktop desktop(kApplicationTitle, kTrace);
  return app::Play(desktop);
}
