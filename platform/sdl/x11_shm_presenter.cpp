// Two shared images taking turns: a frame goes into the one the server has finished
// reading, is shown with XShmPutImage, and the program goes on at once. SDL's window
// surface does the same with one image and then waits for the server's reply every frame.
#include "platform/sdl/x11_shm_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <array>

#include "platform/sdl/pixels.h"

namespace platform {
namespace {

// Set while attaching: a server that cannot reach our memory (a remote one) answers with
// an error, which must not end the program.
bool g_attach_failed = false;
int NoteAttachError(Display*, XErrorEvent*) {
  g_attach_failed = true;
  return 0;
}

struct SharedImage {
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  SDL_Surface* surface = nullptr;  // the same pixels, for the scaled copy
  unsigned long shown_serial = 0;  // the request that last showed it; 0: never shown
};

class X11ShmPresenter : public Presenter {
 public:
  X11ShmPresenter(const PresenterTarget& target, Display* display, ::Window window)
      : target_(target), display_(display), window_(window) {}

  ~X11ShmPresenter() override {
    if (gc_ != nullptr) XFreeGC(display_, gc_);
    for (SharedImage& s : images_) {
      if (s.surface != nullptr) SDL_FreeSurface(s.surface);
      if (s.image == nullptr) continue;
      if (s.segment.shmaddr != nullptr) {
        XShmDetach(display_, &s.segment);
        XSync(display_, False);
        shmdt(s.segment.shmaddr);
      }
      s.image->data = nullptr;
      XDestroyImage(s.image);
    }
  }

  // Makes both images at the window's size; false with a reason when the server cannot.
  bool Setup(const XWindowAttributes& attributes, std::string* why) {
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    for (SharedImage& s : images_) {
      s.image = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                                nullptr, &s.segment, static_cast<unsigned>(attributes.width),
                                static_cast<unsigned>(attributes.height));
      if (s.image == nullptr || s.image->bits_per_pixel != 32) return Fail(why, "no 32-bit shared image");
      s.segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(s.image->bytes_per_line) * s.image->height,
                               IPC_CREAT | 0600);
      if (s.segment.shmid < 0) return Fail(why, "no shared memory segment");
      void* memory = shmat(s.segment.shmid, nullptr, 0);
      // Marked for removal at once: it goes when both sides have let go, even after a crash.
      shmctl(s.segment.shmid, IPC_RMID, nullptr);
      if (memory == reinterpret_cast<void*>(-1)) return Fail(why, "shared memory not mapped");
      s.segment.shmaddr = s.image->data = static_cast<char*>(memory);
      s.segment.readOnly = True;
      XSync(display_, False);
      g_attach_failed = false;
      XErrorHandler previous = XSetErrorHandler(NoteAttachError);
      const Status attached = XShmAttach(display_, &s.segment);
      XSync(display_, False);  // once, at start-up: the answer to the attach
      XSetErrorHandler(previous);
      if (!attached || g_attach_failed) {
        shmdt(s.segment.shmaddr);
        s.segment.shmaddr = nullptr;
        return Fail(why, "the X server cannot attach our memory (a remote display?)");
      }
      s.surface = SDL_CreateRGBSurfaceWithFormatFrom(s.image->data, s.image->width, s.image->height, 32,
                                                     s.image->bytes_per_line, SDL_PIXELFORMAT_XRGB8888);
      if (s.surface == nullptr) return Fail(why, SDL_GetError());
    }
    return true;
  }

  bool Present(const tk::TBitmap& framebuffer, const std::vector<tk::Rect>& damage) override {
    if (damage.empty()) return true;
    // Only the rectangles shown are copied in: the rest of the image may be stale, the
    // server never reads it.
    SharedImage& s = FreeImage();
    for (std::size_t i = 0; i < damage.size(); ++i) {
      const tk::Rect part = CopyScaledToSurface(framebuffer, damage[i], target_.scale, s.surface, row_);
      if (part.Empty()) continue;
      // The server says when it has read the image, once, after the frame's last rectangle.
      const bool last = i + 1 == damage.size();
      if (last) s.shown_serial = NextRequest(display_);
      XShmPutImage(display_, window_, gc_, s.image, part.left, part.top, part.left, part.top,
                   static_cast<unsigned>(part.width), static_cast<unsigned>(part.height), last ? True : False);
    }
    next_ = 1 - next_;
    XFlush(display_);
    return true;
  }

 private:
  bool Fail(std::string* why, const std::string& reason) {
    *why = reason;
    return false;
  }

  // The server has read an image once it has handled the request that showed it: its
  // completion event, or anything it sent later, says so.
  bool Free(const SharedImage& s) const {
    return s.shown_serial == 0 || LastKnownRequestProcessed(display_) >= s.shown_serial;
  }

  // The image to draw into next: the one not shown last, once the server is done with it.
  // Normally long done; a server two frames behind is waited for.
  SharedImage& FreeImage() {
    SharedImage& s = images_[next_];
    if (Free(s)) return s;
    XEventsQueued(display_, QueuedAfterReading);  // takes in what has arrived
    while (!Free(s)) {
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      if (poll(&connection, 1, 100) <= 0) break;  // a server that never answers: draw anyway
      XEventsQueued(display_, QueuedAfterReading);
    }
    return s;
  }

  PresenterTarget target_;
  Display* display_;
  ::Window window_;
  GC gc_ = nullptr;
  std::array<SharedImage, 2> images_;
  int next_ = 0;
  std::vector<std::uint32_t> row_;
};

}  // namespace

std::unique_ptr<Presenter> MakeX11ShmPresenter(const PresenterTarget& target, std::string* why) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(target.window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    *why = "not an X11 window";
    return nullptr;
  }
  Display* display = info.info.x11.display;
  if (!XShmQueryExtension(display)) {
    *why = "the X server has no MIT-SHM";
    return nullptr;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) {
    *why = "the window's attributes cannot be read";
    return nullptr;
  }
  const Visual* v = attributes.visual;
  // The framebuffer's 0x00RRGGBB words go in as they are.
  if (attributes.depth < 24 || v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 || v->blue_mask != 0xFF) {
    *why = "the window's visual is not 24-bit RGB";
    return nullptr;
  }
  auto presenter = std::make_unique<X11ShmPresenter>(target, display, info.info.x11.window);
  if (!presenter->Setup(attributes, why)) return nullptr;
  return presenter;
}

}  // namespace platform
