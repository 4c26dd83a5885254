// The registry of our own on SDL's connection. It is read on a queue of its own while it
// starts, so that SDL's listeners do not run in the middle of the window's making; then
// everything moves to the connection's default queue, which SDL's event pump and the
// beat's wait hand out.
#include "platform/sdl/wayland/wayland_link.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "xdg-shell-client-protocol.h"

namespace platform {

struct WaylandLink::Output {
  wl_output* proxy = nullptr;
  unsigned name = 0;
  bool* news = nullptr;  // the link's: set when a told scale changes
  int scale = 0;         // 0: not told yet
  int pending = 1;       // told, not yet done
};

namespace {

using Output = WaylandLink::Output;

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputScaleTold(void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->pending = factor < 1 ? 1 : factor; }
// The output's news comes in a batch that done closes.
void OutputDone(void* data, wl_output*) {
  auto* output = static_cast<Output*>(data);
  if (output->scale != 0 && output->scale != output->pending) *output->news = true;
  output->scale = output->pending;
}
void OutputText(void*, wl_output*, const char*) {}

// Released, the compositor forgets our output: no later event names it. A compositor
// offering version 2 alone can only be left to name a proxy we no longer have.
void LetGo(wl_output* output) {
  if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION) wl_output_release(output);
  else wl_output_destroy(output);
}

const wl_output_listener kOutputListener = {OutputGeometry, OutputMode, OutputDone, OutputScaleTold, OutputText,
                                            OutputText};

// The compositor asks now and then whether we still answer: a client that does not is
// taken for hung.
void Ping(void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener kShellListener = {Ping};

}  // namespace

void WaylandLink::Global(void* data, wl_registry* registry, unsigned name, const char* interface, unsigned version) {
  auto* link = static_cast<WaylandLink*>(data);
  auto bind = [&](const wl_interface* what, unsigned highest) {
    return wl_registry_bind(registry, name, what, std::min(version, highest));
  };
  if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= 4 && link->compositor_ == nullptr) {
    // 4: damage in the buffer's own pixels
    link->compositor_ = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && link->shm_ == nullptr) {
    link->shm_ = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
  } else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0 && link->subcompositor_ == nullptr) {
    link->subcompositor_ = static_cast<wl_subcompositor*>(bind(&wl_subcompositor_interface, 1));
  } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0 && link->shell_ == nullptr) {
    link->shell_ = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface, 3));
    xdg_wm_base_add_listener(link->shell_, &kShellListener, link);
  } else if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    link->compositor_decorates_ = true;
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
    // 2: the output tells its scale; 3: it can be released, so that the compositor stops
    // naming it (4 adds its name, which we hear and ignore).
    auto output = std::make_unique<Output>();
    output->news = &link->scale_news_;
    output->name = name;
    output->proxy = static_cast<wl_output*>(bind(&wl_output_interface, 4));
    wl_output_add_listener(output->proxy, &kOutputListener, output.get());
    link->outputs_.push_back(std::move(output));
  }
}

void WaylandLink::GlobalGone(void* data, wl_registry*, unsigned name) {
  auto* link = static_cast<WaylandLink*>(data);
  auto& outputs = link->outputs_;
  const auto gone = std::find_if(outputs.begin(), outputs.end(), [&](const auto& o) { return o->name == name; });
  if (gone == outputs.end()) return;
  LetGo((*gone)->proxy);
  outputs.erase(gone);
  link->scale_news_ = true;  // the window may stand on another output now
}

std::unique_ptr<WaylandLink> WaylandLink::ForWindow(SDL_Window* window, std::string* why) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND) {
    if (why != nullptr) *why = "not a Wayland window";
    return nullptr;
  }
  std::unique_ptr<WaylandLink> link(new WaylandLink());
  link->display_ = info.info.wl.display;
  link->window_surface_ = info.info.wl.surface;
  link->window_ = window;

  wl_event_queue* starting = wl_display_create_queue(link->display_);
  auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(link->display_));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), starting);
  link->registry_ = wl_display_get_registry(display);
  wl_proxy_wrapper_destroy(display);
  static const wl_registry_listener listener = {&WaylandLink::Global, &WaylandLink::GlobalGone};
  wl_registry_add_listener(link->registry_, &listener, link.get());
  // The globals, then what the bound ones tell at once (the outputs' scales).
  bool answered = wl_display_roundtrip_queue(link->display_, starting) >= 0 &&
                  wl_display_roundtrip_queue(link->display_, starting) >= 0;
  auto to_default = [](void* proxy) {
    if (proxy != nullptr) wl_proxy_set_queue(static_cast<wl_proxy*>(proxy), nullptr);
  };
  to_default(link->registry_);
  to_default(link->compositor_);
  to_default(link->shm_);
  to_default(link->subcompositor_);
  to_default(link->shell_);
  for (const auto& output : link->outputs_) to_default(output->proxy);
  wl_event_queue_destroy(starting);

  std::string missing;
  if (!answered) missing = "the compositor did not answer";
  else if (link->compositor_ == nullptr) missing = "no wl_compositor of version 4";
  else if (link->shm_ == nullptr) missing = "no wl_shm";
  if (!missing.empty()) {
    if (why != nullptr) *why = missing;
    return nullptr;
  }
  return link;
}

WaylandLink::~WaylandLink() {
  for (const auto& output : outputs_) LetGo(output->proxy);
  if (shell_ != nullptr) xdg_wm_base_destroy(shell_);
  if (shm_ != nullptr) wl_shm_destroy(shm_);
  if (subcompositor_ != nullptr) wl_subcompositor_destroy(subcompositor_);
  if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  // Our requests to let go reach the compositor before SDL closes the connection.
  if (!Lost()) wl_display_flush(display_);
}

xdg_surface* WaylandLink::WindowShell() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
  return info.info.wl.xdg_surface;
}

std::optional<int> WaylandLink::OutputScale(int display_index) const {
  if (display_index >= 0 && display_index < static_cast<int>(outputs_.size()) && outputs_[display_index]->scale > 0) {
    return outputs_[display_index]->scale;
  }
  int largest = 0;
  for (const auto& output : outputs_) largest = std::max(largest, output->scale);
  if (largest == 0) return std::nullopt;
  return largest;
}

int WaylandLink::TitleBarHeight() const {
  // SDL 2.26 draws the frame through libdecor where the compositor offers none, or where
  // it is told to prefer libdecor; Debian's one libdecor plugin (cairo) draws a title bar
  // 24 units high, and starts the window's geometry at its top.
  constexpr int kLibdecorTitleBar = 24;
  if (!SDL_GetHintBoolean(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, SDL_TRUE)) return 0;
  const bool libdecor = !compositor_decorates_ || SDL_GetHintBoolean(SDL_HINT_VIDEO_WAYLAND_PREFER_LIBDECOR, SDL_FALSE);
  return libdecor ? kLibdecorTitleBar : 0;
}

bool WaylandLink::TakeScaleNews() {
  const bool news = scale_news_;
  scale_news_ = false;
  return news;
}

bool WaylandLink::Lost() const { return wl_display_get_error(display_) != 0; }

bool WaylandLink::ReadFor(int timeout_ms) {
  // What an earlier read left queued goes out first; only an empty queue may be read into.
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) return false;
  }
  wl_display_flush(display_);
  pollfd connection{wl_display_get_fd(display_), POLLIN, 0};
  int ready;
  do ready = poll(&connection, 1, timeout_ms);
  while (ready < 0 && errno == EINTR);
  if (ready <= 0) {
    wl_display_cancel_read(display_);
    return false;
  }
  if (wl_display_read_events(display_) < 0) return false;
  return wl_display_dispatch_pending(display_) >= 0;
}

}  // namespace platform
