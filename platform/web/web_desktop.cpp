// The browser's desktop for the game.
#include "platform/web/web_desktop.h"

#include <cstdio>

#include "platform/web/web_loop.h"

namespace platform {

tk::Ports WebDesktop::Ports() { return {fonts_, cursors_, tooltip_, sound_, shell_, files_}; }

std::optional<int> WebDesktop::Run(tk::Form& form) {
  // The loop keeps pointing at form and tooltip_ after this returns, so the 0 comes back while the
  // game is still running.
  StartLoop(form, tooltip_);
  return 0;
}

void WebDesktop::Tell(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

}  // namespace platform
