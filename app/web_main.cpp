// The page's entry: the browser's ports, Form1 (its FormCreate runs as it is built) and the
// beat loop. main returns at once; the page's events and timers drive the game from then on.
#include <chrono>
#include <cstdint>

#include "game/kavix_form.h"
#include "platform/disk_files.h"
#include "platform/executable_folder.h"
#include "platform/web/canvas_font_engine.h"
#include "platform/web/web_cursors.h"
#include "platform/web/web_loop.h"
#include "platform/web/web_shell.h"
#include "platform/web/web_sound.h"
#include "platform/web/web_tooltip.h"

int main() {
  // Everything lives for the page's life: the runtime stays up after main returns.
  static platform::WebSound sound;
  static platform::WebCursors cursors;
  static platform::WebShell shell;
  static platform::CanvasFontEngine fonts;
  static platform::WebTooltip tooltip;
  // The page mirrors the marker file into the file system before the game starts.
  static platform::DiskFiles files;
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  static KavixForm form(KavixPorts{fonts, cursors, tooltip, sound, shell, files, platform::ExecutableFolder(), seed});
  platform::StartLoop(form, tooltip);
  return 0;
}
