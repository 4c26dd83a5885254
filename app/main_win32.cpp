// The program's entry on Windows: the game on the Windows desktop. The command line is
// not read: a windowed program has no console to answer on.
#include <windows.h>

#include "app/play.h"
#include "game/credits.h"
#include "platform/win32/win32_desktop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  platform::Win32Desktop desktop(kApplicationTitle);
  return app::Play(desktop);
}
