// The program's entry on Windows: the ports, Form1 (its FormCreate runs as it is built),
// the window, and the message loop until the window is closed. The command line is not
// read: a windowed program has no console to answer on.
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "game/kavix_form.h"
#include "platform/disk_files.h"
#include "platform/executable_folder.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/gdi_font_engine.h"
#include "platform/win32/win32_cursors.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_tooltip.h"
#include "platform/win32/window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  // FormCreate may install the hand cursor and plays the start-up sound, so the ports
  // must be ready before the form is built.
  platform::Win32Sound sound;
  platform::Win32Cursors cursors;
  platform::Win32Shell shell;
  platform::GdiFontEngine fonts;
  platform::Win32Tooltip tooltip;
  platform::DiskFiles files;
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  KavixForm form(KavixPorts{fonts, cursors, tooltip, sound, shell, files, platform::ExecutableFolder(), seed});

  platform::Window window(form, cursors, tooltip);
  if (!window.Ok()) return 1;  // no window can exist: nothing to show the player
  shell.SetOwner(window.Handle());
  tooltip.Attach(window.Handle());
  window.Show();
  return platform::Run(form, window);
}
