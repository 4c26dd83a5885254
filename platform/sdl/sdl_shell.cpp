// Opening a link with the desktop's default handler.
#include "platform/sdl/sdl_shell.h"

#include <SDL.h>

namespace platform {

void SdlShell::OpenLink(const std::string& link) { SDL_OpenURL(link.c_str()); }

}  // namespace platform
