// One image shared with the X server: shown with XShmPutImage, after which the program
// goes on at once; it is written again only once the server has said it has read it. At
// factor 1 the form paints straight into it, so nothing is copied. (SDL's window surface
// copies into such an image and then waits for the server's reply every frame.)
#include "platform/sdl/x11/x11_shm_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>

#include "platform/sdl/pixels.h"

namespace platform {
namespace {

// The longest the presenter waits for a server to read the image; a server that has not
// by then is not answering, and the frame is drawn anyway.
constexpr int kLongestWaitMs = 100;

// Frames of at most this many pixels (4 KiB) are sent in the request instead of shared.
constexpr long kBySocketPixels = 1024;

// Set while attaching: a server that cannot reach our memory (a remote one) answers with
// an error, which must not end the program.
bool g_attach_failed = false;
int NoteAttachError(Display*, XErrorEvent*) {
  g_attach_failed = true;
  return 0;
}

class X11ShmPresenter : public Presenter {
 public:
  X11ShmPresenter(const PresenterTarget& target, Display* display, ::Window window)
      : target_(target), display_(display), window_(window) {}

  ~X11ShmPresenter() override {
    if (gc_ != nullptr) XFreeGC(display_, gc_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (image_ == nullptr) return;
    if (segment_.shmaddr != nullptr) {
      XShmDetach(display_, &segment_);
      XSync(display_, False);  // the server lets go of the memory before we do
      shmdt(segment_.shmaddr);
    }
    image_->data = nullptr;
    XDestroyImage(image_);
  }

  // Makes the image at the window's size; false with a reason when the server cannot.
  bool Setup(const XWindowAttributes& attributes, std::string* why) {
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    image_ = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                             &segment_, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height));
    if (image_ == nullptr || image_->bits_per_pixel != 32) return Fail(why, "no 32-bit shared image");
    segment_.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height, IPC_CREAT | 0600);
    if (segment_.shmid < 0) return Fail(why, "no shared memory segment");
    void* memory = shmat(segment_.shmid, nullptr, 0);
    // Marked for removal at once: it goes when both sides have let go, even after a crash.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1)) return Fail(why, "shared memory not mapped");
    segment_.shmaddr = image_->data = static_cast<char*>(memory);
    segment_.readOnly = True;
    XSync(display_, False);
    g_attach_failed = false;
    XErrorHandler previous = XSetErrorHandler(NoteAttachError);
    const Status attached = XShmAttach(display_, &segment_);
    XSync(display_, False);  // once, at start-up: the answer to the attach
    XSetErrorHandler(previous);
    if (!attached || g_attach_failed) {
      shmdt(segment_.shmaddr);
      segment_.shmaddr = nullptr;
      return Fail(why, "the X server cannot attach our memory (a remote display?)");
    }
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(image_->data, image_->width, image_->height, 32,
                                                  image_->bytes_per_line, SDL_PIXELFORMAT_XRGB8888);
    if (surface_ == nullptr) return Fail(why, SDL_GetError());
    return true;
  }

  // At factor 1 the image is the framebuffer itself.
  std::optional<tk::PixelView> PaintTarget() override {
    if (target_.scale != 1 || image_->bytes_per_line % 4 != 0) return std::nullopt;
    return tk::PixelView(reinterpret_cast<tk::Color*>(image_->data), image_->width, image_->height,
                         image_->bytes_per_line / 4);
  }

  void BeforePainting() override { AwaitImageRead(); }

  bool Present(tk::ConstPixelView framebuffer, const std::vector<tk::Rect>& damage) override {
    // Painted straight into the image, or (blown up) copied in: only the rectangles shown,
    // the rest of the image may be stale, the server never reads it.
    const bool painted_in = framebuffer.pixels == reinterpret_cast<const tk::Color*>(image_->data);
    if (!painted_in && !damage.empty()) AwaitImageRead();
    parts_.clear();
    long pixels = 0;
    for (const tk::Rect& r : damage) {
      const tk::Rect part = painted_in ? tk::Intersect(r, {0, 0, image_->width, image_->height})
                                       : CopyScaledToSurface(framebuffer, r, target_.scale, surface_, row_);
      if (part.Empty()) continue;
      parts_.push_back(part);
      pixels += static_cast<long>(part.width) * part.height;
    }
    // A small frame (the caret's blink) goes in the request itself: the image is free
    // again at once, and no note comes back to wake a loop that watches the connection.
    const bool in_request = pixels <= kBySocketPixels;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      const tk::Rect& part = parts_[i];
      const auto width = static_cast<unsigned>(part.width), height = static_cast<unsigned>(part.height);
      if (in_request) {
        XPutImage(display_, window_, gc_, image_, part.left, part.top, part.left, part.top, width, height);
        continue;
      }
      // The server says when it has read the image, once, after the frame's last rectangle.
      const bool last = i + 1 == parts_.size();
      if (last) shown_serial_ = NextRequest(display_);
      XShmPutImage(display_, window_, gc_, image_, part.left, part.top, part.left, part.top, width, height,
                   last ? True : False);
    }
    if (!parts_.empty()) XFlush(display_);
    return true;
  }

 private:
  bool Fail(std::string* why, const std::string& reason) {
    *why = reason;
    return false;
  }

  // The server has read the image once it has handled the request that showed it last:
  // its completion event, or anything it sent later, says so.
  bool ImageRead() const { return shown_serial_ == 0 || LastKnownRequestProcessed(display_) >= shown_serial_; }

  // Returns once the server has read the image, so that it may be written again. A beat
  // after the last frame that is long so; a server still busy with it is waited for, but
  // not for ever: after kLongestWaitMs the image is written anyway.
  void AwaitImageRead() {
    if (ImageRead()) return;
    TakeInArrivals();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLongestWaitMs);
    while (!ImageRead()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count()) + 1) <= 0) break;
      TakeInArrivals();
    }
  }

  // Reads whatever the server has sent so far, so that Xlib counts the requests it has
  // handled, and drops the completion notes. XEventsQueued would not do: with any event
  // already in Xlib's queue it returns without reading, and this loop would spin.
  void TakeInArrivals() {
    XEvent note;
    while (XCheckTypedEvent(display_, completion_, &note)) {
    }
  }

  PresenterTarget target_;
  Display* display_;
  ::Window window_;
  GC gc_ = nullptr;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the image's pixels, for the blown-up copy
  unsigned long shown_serial_ = 0;  // the request that last showed the image; 0: never shown
  int completion_ = XShmGetEventBase(display_) + ShmCompletion;  // the event type of the server's note
  std::vector<tk::Rect> parts_;     // the image's rectangles shown by a frame
  std::vector<std::uint32_t> row_;  // scratch for the blown-up copy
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
