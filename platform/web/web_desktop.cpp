// The browser's desktop for the game.
#include "platform/web/web_desktop.h"

#include <cstdio>

#include "platform/executable_folder.h"
#include "platform/web/web_loop.h"

namespace platform {

DesktopPorts WebDesktop::Ports() {
  return DesktopPorts{fonts_, cursors_, tooltip_, sound_, shell_, files_, ExecutableFolder()};
}

std::optional<int> WebDesktop::Run(tk::Form& form) {
  // The loop keeps the form's address and a reference to tooltip_ for later page events, so the
  // form and this desktop must both outlive Run's return.
  StartLoop(form, tooltip_);
  return 0;
}

void WebDesktop::Tell(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

}  // namespace platform
