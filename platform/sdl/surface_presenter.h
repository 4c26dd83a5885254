// Presenting through SDL's window surface: memory the video driver shows as it is.
#pragma once

#include "platform/sdl/presenter.h"

namespace platform {

// Serves every driver with a window surface of its own (X11, offscreen); with framebuffer
// acceleration off, SDL offers none where it would have to emulate one (Wayland).
std::unique_ptr<Presenter> MakeSurfacePresenter(const PresenterTarget& target, std::string* why);

}  // namespace platform
