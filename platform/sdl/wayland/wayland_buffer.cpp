// The buffer's memory: an anonymous file the compositor maps too, sealed against
// shrinking, so that a compositor reading it can never fault on a cut-off page.
#include "platform/sdl/wayland/wayland_buffer.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace platform {

void ShmBuffer::Released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; }

std::unique_ptr<ShmBuffer> ShmBuffer::Make(wl_shm* shm, int width, int height, std::string* why) {
  std::unique_ptr<ShmBuffer> made(new ShmBuffer());
  made->width_ = width;
  made->height_ = height;
  const int stride = width * 4;
  made->size_ = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  const int fd = memfd_create("kavix-frame", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(made->size_)) != 0) {
    if (fd >= 0) close(fd);
    *why = "no shared memory for a frame";
    return nullptr;
  }
  fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL);
  void* memory = mmap(nullptr, made->size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    *why = "the frame's shared memory cannot be mapped";
    return nullptr;
  }
  made->memory_ = memory;
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(made->size_));
  made->buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the memory with the compositor; the pool and our descriptor can go.
  wl_shm_pool_destroy(pool);
  close(fd);
  static const wl_buffer_listener listener = {&ShmBuffer::Released};
  wl_buffer_add_listener(made->buffer_, &listener, made.get());
  made->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, stride, SDL_PIXELFORMAT_XRGB8888);
  if (made->surface_ == nullptr) {
    *why = SDL_GetError();
    return nullptr;
  }
  return made;
}

ShmBuffer::~ShmBuffer() {
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
  if (memory_ != nullptr) munmap(memory_, size_);
}

}  // namespace platform
