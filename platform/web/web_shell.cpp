// The browser opens the link as a followed link would be: mailto: goes to the mail program.
#include "platform/web/web_shell.h"

#include "platform/web/web_bridge.h"

namespace platform {

void WebShell::OpenLink(const std::string& link) { kavix_web_open_link(link.c_str()); }

}  // namespace platform
