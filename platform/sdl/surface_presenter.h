// Presenting through SDL's window surface: memory the video driver shows as it is.
#pragma once

#include "platform/sdl/presenter.h"

namespace platform {

// Serves every driver with a window surface of its own (SDL's X11 and offscreen ones);
// with framebuffer acceleration off, SDL offers none where it would have to emulate one
// (its Wayland driver).
std::unique_ptr<Presenter> MakeSurfacePresenter(const PresenterTarget& target, std::string* why);

}  // namespace platform
