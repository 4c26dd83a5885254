// Presenting on Wayland through buffers of our own in memory shared with the compositor,
// attached to SDL's window surface: SDL keeps the window, its frame and its input.
#pragma once

#include "platform/sdl/presenter.h"

namespace platform {

// Serves a window on SDL's Wayland driver whose compositor has wl_shm; elsewhere it says
// why not and the next way serves.
std::unique_ptr<Presenter> MakeWaylandShmPresenter(const PresenterTarget& target, std::string* why);

}  // namespace platform
