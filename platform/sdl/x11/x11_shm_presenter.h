// Presenting on X11 through an image in memory shared with the X server, without
// waiting for the server after each frame.
#pragma once

#include "platform/sdl/presenter.h"

namespace platform {

// Serves a window on a local X server with the MIT-SHM extension and a 24-bit true-colour
// visual; elsewhere (a remote display, Wayland) it says why not and the next way serves.
std::unique_ptr<Presenter> MakeX11ShmPresenter(const PresenterTarget& target, std::string* why);

}  // namespace platform
