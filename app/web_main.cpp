// The page's entry: the game on the browser's desktop. main returns at once; the page's
// events and timers drive the game from then on.
#include "app/play.h"
#include "platform/web/web_desktop.h"

int main() {
  // The desktop lives for the page's life: the runtime stays up after main returns.
  static platform::WebDesktop desktop;
  return app::Play(desktop);
}
