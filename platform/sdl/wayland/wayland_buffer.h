// A picture in memory shared with the compositor: one wl_shm buffer of 0x00RRGGBB words,
// busy from the commit that shows it until the compositor lets it go.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Surface;
struct wl_buffer;
struct wl_shm;

namespace platform {

class ShmBuffer {
 public:
  // width x height pixels, or nullptr with the reason in *why.
  static std::unique_ptr<ShmBuffer> Make(wl_shm* shm, int width, int height, std::string* why);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* Handle() const { return buffer_; }
  // Its pixels as a surface, to copy into with the framebuffer's copies.
  SDL_Surface* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Held by the compositor: written now, it might show half a frame.
  bool Busy() const { return busy_; }
  // Call when committing it to a surface.
  void Attached() { busy_ = true; }

 private:
  ShmBuffer() = default;
  static void Released(void* data, wl_buffer* buffer);

  wl_buffer* buffer_ = nullptr;
  void* memory_ = nullptr;
  std::size_t size_ = 0;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  bool busy_ = false;
};

}  // namespace platform
