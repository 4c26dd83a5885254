// The program's entry: SDL, the ports, Form1 (its FormCreate runs as it is built), the
// window, and the message loop until the window is closed.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "game/credits.h"
#include "game/form1.h"
#include "platform/executable_folder.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_shell.h"
#include "platform/sdl/sdl_tooltip.h"
#include "platform/sdl/ttf_font_engine.h"
#include "platform/sdl/window.h"

int main() {
  // The only failure the game reports: without a display there can be no window.
  platform::SdlSession sdl(kApplicationTitle);
  if (!sdl.VideoUp()) {
    std::fprintf(stderr, "%s\n", platform::NoDisplayMessage(sdl.VideoError()).c_str());
    return 1;
  }

  // FormCreate may install the hand cursor and plays the start-up sound, so the ports
  // must be ready before the form is built.
  platform::MixerSound sound;
  platform::SdlCursors cursors;
  platform::SdlShell shell;
  platform::TtfFontEngine fonts;
  platform::SdlTooltip tooltip(fonts);
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  TForm1 form(TForm1Ports{fonts, cursors, tooltip, sound, shell, platform::ExecutableFolder(), seed});

  platform::Window window(form);
  if (!window.Ok()) {
    std::fprintf(stderr, "kavix: cannot open the window: %s\n", window.Error().c_str());
    return 1;
  }
  tooltip.Attach(window.Handle(), form.Font);
  window.Show();
  return platform::Run(form, window);
}
