// Presenting through a texture of SDL's renderer: the accelerated framebuffer.
#pragma once

#include "platform/sdl/presenter.h"

namespace platform {

// Serves any driver that can make a renderer for the window (Wayland through EGL, even
// with software GL); the cost is a whole frame drawn per present, so it comes last.
std::unique_ptr<Presenter> MakeTexturePresenter(const PresenterTarget& target, std::string* why);

}  // namespace platform
