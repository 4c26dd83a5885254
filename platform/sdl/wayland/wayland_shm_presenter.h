// Presenting on Wayland through buffers of our own in memory shared with the compositor,
// shown on a surface of our own over SDL's window: SDL keeps the window, its frame and its input.
#pragma once

#include "platform/sdl/presenter.h"

namespace platform {

class WaylandLink;

// Serves a window on SDL's Wayland driver through our line to its compositor (which has
// wl_shm), for as long as the line lasts.
std::unique_ptr<Presenter> MakeWaylandShmPresenter(const PresenterTarget& target, WaylandLink& link);

}  // namespace platform
