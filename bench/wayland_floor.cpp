// The Wayland floor: the least a plain wl_shm client does to show twelve moving targets
// at the game's pace. An xdg-shell window of the game's size; twelve 32x34 rectangles
// climb at 64 Hz, each beat drawn into a buffer the compositor has let go of and only
// they damaged; the beat sleeps on the connection. At the output's whole scale (the
// largest any output tells before the window opens) every pixel is that many pixels
// square, in buffers of as many more, shown at that buffer scale. The game on Wayland is
// measured against this.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstring>

#include "xdg-shell-client-protocol.h"

namespace {

constexpr int kWidth = 585, kHeight = 503, kTargets = 12, kBuffers = 2;
constexpr std::int64_t kBeatNs = 1000000000 / 64;

wl_compositor* compositor = nullptr;
int scale = 1;  // the output's, in pixels a unit
wl_shm* shm = nullptr;
xdg_wm_base* shell = nullptr;
bool configured = false;

struct Buffer {
  wl_buffer* buffer = nullptr;
  std::uint32_t* pixels = nullptr;
  bool busy = false;
  bool fresh = true;     // never drawn: its first frame is drawn whole
  int drawn[kTargets] = {};  // where each target stands in it
};
Buffer buffers[kBuffers];

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputDone(void*, wl_output*) {}
void OutputScale(void*, wl_output*, int32_t factor) {
  if (factor > scale) scale = factor;
}
void OutputText(void*, wl_output*, const char*) {}
const wl_output_listener kOutput{OutputGeometry, OutputMode, OutputDone, OutputScale, OutputText, OutputText};

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= 4) {
    compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
    shell = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
    auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output, &kOutput, nullptr);
  }
}
void GlobalGone(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalGone};
void Ping(void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kShell{Ping};
void Configure(void*, xdg_surface* surface, uint32_t serial) {
  xdg_surface_ack_configure(surface, serial);
  configured = true;
}
const xdg_surface_listener kSurface{Configure};
void ToplevelConfigure(void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {}
void ToplevelClose(void*, xdg_toplevel*) { _exit(0); }
void ToplevelBounds(void*, xdg_toplevel*, int32_t, int32_t) {}
void ToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener kToplevel{ToplevelConfigure, ToplevelClose, ToplevelBounds, ToplevelCapabilities};
void Released(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }
const wl_buffer_listener kBuffer{Released};

std::int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Sleeps on the connection until due_ns, handing out what comes meanwhile; false once
// the connection has failed.
bool SleepUntil(wl_display* display, std::int64_t due_ns) {
  for (;;) {
    while (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) return false;
    }
    wl_display_flush(display);
    const std::int64_t left = due_ns - NowNs();
    if (left <= 0) {
      wl_display_cancel_read(display);
      return true;
    }
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    const timespec wait{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
    if (ppoll(&connection, 1, &wait, nullptr) <= 0) {
      wl_display_cancel_read(display);
      continue;
    }
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) return false;
  }
}

// A rectangle of design pixels, each scale x scale buffer pixels.
void Fill(std::uint32_t* pixels, int left, int top, int width, int height, std::uint32_t colour) {
  const int stride = kWidth * scale;
  for (int y = top * scale; y < (top + height) * scale; ++y)
    for (int x = left * scale; x < (left + width) * scale; ++x) pixels[y * stride + x] = colour;
}

void Damage(wl_surface* surface, int left, int top, int width, int height) {
  wl_surface_damage_buffer(surface, left * scale, top * scale, width * scale, height * scale);
}

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return 1;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistry, nullptr);
  wl_display_roundtrip(display);
  wl_display_roundtrip(display);  // what the outputs tell at once
  if (compositor == nullptr || shm == nullptr || shell == nullptr) return 1;
  xdg_wm_base_add_listener(shell, &kShell, nullptr);

  const int size = kWidth * scale * kHeight * scale * 4;
  for (Buffer& b : buffers) {
    const int fd = memfd_create("floor", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0) return 1;
    b.pixels = static_cast<std::uint32_t*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    b.buffer = wl_shm_pool_create_buffer(pool, 0, kWidth * scale, kHeight * scale, kWidth * scale * 4,
                                         WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(b.buffer, &kBuffer, &b);
  }
  wl_surface* surface = wl_compositor_create_surface(compositor);
  wl_surface_set_buffer_scale(surface, scale);
  xdg_surface* shell_surface = xdg_wm_base_get_xdg_surface(shell, surface);
  xdg_surface_add_listener(shell_surface, &kSurface, nullptr);
  xdg_toplevel* toplevel = xdg_surface_get_toplevel(shell_surface);
  xdg_toplevel_add_listener(toplevel, &kToplevel, nullptr);
  xdg_toplevel_set_title(toplevel, "Kavix floor");
  xdg_toplevel_set_min_size(toplevel, kWidth, kHeight);
  xdg_toplevel_set_max_size(toplevel, kWidth, kHeight);
  wl_surface_commit(surface);
  while (!configured) {
    if (wl_display_dispatch(display) < 0) return 1;
  }

  int top[kTargets];
  for (int i = 0; i < kTargets; ++i) top[i] = 40 * i % 420;
  const std::int64_t start = NowNs();
  for (std::int64_t beat = 0;; ++beat) {
    if (beat > 0 && !SleepUntil(display, start + beat * kBeatNs)) return 1;
    Buffer* b = nullptr;
    for (Buffer& candidate : buffers) {
      if (!candidate.busy) b = &candidate;
    }
    for (int i = 0; i < kTargets; ++i) top[i] = top[i] > 0 ? top[i] - 2 : 420;
    if (b == nullptr) continue;  // both held: this buffer catches up next beat
    if (b->fresh) {
      Fill(b->pixels, 0, 0, kWidth, kHeight, 0);
      Damage(surface, 0, 0, kWidth, kHeight);
      for (int i = 0; i < kTargets; ++i) b->drawn[i] = top[i];
      b->fresh = false;
    }
    for (int i = 0; i < kTargets; ++i) {
      // The target's place in this buffer is erased, then it is drawn where it is now;
      // the compositor hears of its old and new place against the frame before.
      const int x = 10 + 46 * i;
      Fill(b->pixels, x, b->drawn[i], 32, 32, 0);
      Fill(b->pixels, x, top[i], 32, 32, static_cast<std::uint32_t>(((40 + 15 * i) << 16) | (200 << 8) | 80));
      if (top[i] == 420) {
        Damage(surface, x, 0, 32, 34);
        Damage(surface, x, top[i], 32, 32);
      } else {
        Damage(surface, x, top[i], 32, 34);
      }
      b->drawn[i] = top[i];
    }
    wl_surface_attach(surface, b->buffer, 0, 0);
    wl_surface_commit(surface);
    b->busy = true;
    wl_display_flush(display);
  }
}
