// The real window on a private X server: its size, place, caption, class and icon as the
// desktop sees them, what the server shows after presenting, cursors, and the loop.
#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <string>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window.h"
#include "platform/sdl/x11/x11_shm_presenter.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"
#include "harness/process.h"
#include "harness/pulse_server.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "tests/platform/wav_bytes.h"
#include "tests/platform/x11_id.h"
#include "tests/support/fonts.h"
#include "tests/support/recording_ports.h"
#include "toolkit/form.h"

namespace {

using e2e::RunToEnd;

constexpr int kWidth = 585;
constexpr int kHeight = 503;
const char* const kCaption = "Kavix  © проба";

// A filled rectangle whose colour can change, and which counts the clicks on it.
class Patch : public tk::Control {
 public:
  Patch(tk::Form& form, tk::Control* parent, tk::Rect bounds) : Control(form, parent, bounds, false) {}
  void Paint(tk::Canvas& canvas, tk::Point origin) override {
    canvas.FillRect({origin.x, origin.y, Width(), Height()}, colour_);
  }
  void MouseUp(tk::Point) override {
    ++releases;
    if (on_release) on_release();
  }
  void SetColour(tk::Color c) {
    colour_ = c;
    Invalidate();
  }
  int releases = 0;
  std::function<void()> on_release;

 private:
  tk::Color colour_ = tk::Rgb(200, 30, 40);
};

class SmokeForm : public tk::Form {
 public:
  SmokeForm(tk::CursorPort& cursors, tk::TooltipPort& tooltip) : Form(kavix_test::Fonts(), cursors, tooltip, kWidth, kHeight) {
    Caption = kCaption;
    Position = {371, 117};
    Icon.image = tk::Bitmap(16, 16, tk::Rgb(0, 160, 0));
    Icon.transparent.assign(16 * 16, 0);
    for (int i = 0; i < 16; ++i) Icon.transparent[i] = 1;  // the top row lets the desktop through
    patch = Add<Patch>(nullptr, tk::Rect{100, 50, 40, 30});
  }
  Patch* patch;
};

class RealWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    try {
      xvfb_ = std::make_unique<e2e::PrivateXvfb>();
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
    env_ = std::make_unique<e2e::ScopedEnv>(e2e::EnvChanges{
        {"DISPLAY", xvfb_->Display()}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    x_ = std::make_unique<e2e::XClient>(xvfb_->Display());
    sdl_ = std::make_unique<platform::SdlSession>("Kavix by Telvarn");
    ASSERT_TRUE(sdl_->VideoUp()) << sdl_->VideoError();
  }
  static void TearDownTestSuite() {
    sdl_.reset();
    x_.reset();
    env_.reset();
    xvfb_.reset();
  }
  void SetUp() override {
    if (!sdl_ || !sdl_->VideoUp()) GTEST_SKIP() << "no X server";
  }

  // What the X server shows in the playfield's area of the screen, as 0x00RRGGBB.
  static tk::Bitmap ScreenPixels(int x, int y) {
    const e2e::Image shot = x_->CaptureScreen({x, y, kWidth, kHeight});
    tk::Bitmap pixels(kWidth, kHeight);
    if (shot.Width() != kWidth || shot.Height() != kHeight) {
      ADD_FAILURE() << "the screen gave a picture of " << shot.Width() << "x" << shot.Height();
      return pixels;
    }
    for (int py = 0; py < kHeight; ++py) {
      for (int px = 0; px < kWidth; ++px) {
        const e2e::Rgb c = shot.At(px, py);
        pixels.At(px, py) = tk::Rgb(c.r, c.g, c.b);
      }
    }
    return pixels;
  }

  // A real click at a point of the screen, through XTEST.
  static void ClickScreen(int x, int y) {
    x_->MoveToScreen(x, y);
    x_->Press();
    x_->Release();
  }

  static void CoverScreen(const e2e::Rect& r) { x_->CoverBriefly(r); }
  static pid_t ServerPid() { return xvfb_->Pid(); }

  static std::string Xprop(SDL_Window* window, const char* property) {
    const std::string xid = platform_test::X11WindowId(window);
    if (xid.empty()) return "";
    return RunToEnd({"xprop", "-id", xid, property}, {}, 10000).out;
  }

  kavix_test::RecordingCursors cursors_;
  kavix_test::RecordingTooltip tooltip_;

 private:
  static inline std::unique_ptr<e2e::PrivateXvfb> xvfb_;
  static inline std::unique_ptr<e2e::XClient> x_;  // the test's own connection: pictures, input
  static inline std::unique_ptr<e2e::ScopedEnv> env_;
  static inline std::unique_ptr<platform::SdlSession> sdl_;
};

TEST_F(RealWindow, OpensFixedAtItsDesignedPlaceWithCaptionClassAndIcon) {
  SmokeForm form(cursors_, tooltip_);
  platform::Window window(form);
  ASSERT_TRUE(window.Ok()) << window.Error();
  window.Show();
  SDL_Window* w = window.Handle();

  int width = 0, height = 0, x = 0, y = 0;
  SDL_GetWindowSize(w, &width, &height);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  // No window manager on this server, so no frame: the client holds the outer corner.
  SDL_GetWindowPosition(w, &x, &y);
  EXPECT_EQ(x, 371);
  EXPECT_EQ(y, 117);
  EXPECT_STREQ(SDL_GetWindowTitle(w), kCaption);
  const Uint32 flags = SDL_GetWindowFlags(w);
  EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
  EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);

  // As a window manager would read them.
  EXPECT_NE(Xprop(w, "WM_CLASS").find("\"Kavix\""), std::string::npos);
  const std::string hints = Xprop(w, "WM_NORMAL_HINTS");
  EXPECT_NE(hints.find("minimum size: 585 by 503"), std::string::npos) << hints;
  EXPECT_NE(hints.find("maximum size: 585 by 503"), std::string::npos) << hints;
  EXPECT_NE(Xprop(w, "_NET_WM_NAME").find(kCaption), std::string::npos);
  EXPECT_NE(Xprop(w, "_NET_WM_ICON").find("Icon (16 x 16)"), std::string::npos);
}

TEST_F(RealWindow, PresentsTheFramebufferAndThenOnlyTheRectanglesThatChanged) {
  SmokeForm form(cursors_, tooltip_);
  platform::Window window(form);
  ASSERT_TRUE(window.Ok()) << window.Error();
  window.Show();
  window.Present(form);
  EXPECT_FALSE(form.NeedsPaint());
  // Presenting does not wait for the server; the screen is read on another connection.
  platform_test::WaitForX11Server(window.Handle());
  const tk::Bitmap first = ScreenPixels(371, 117);
  EXPECT_EQ(first, tk::ToBitmap(form.Framebuffer()));
  EXPECT_EQ(first.At(100, 50), tk::Rgb(200, 30, 40));
  EXPECT_EQ(first.At(99, 50), tk::Rgb(0, 0, 0));

  // Scribble on the window's surface without presenting: a later present of the patch
  // alone must leave the scribble unsent.
  SDL_Surface* surface = SDL_GetWindowSurface(window.Handle());
  ASSERT_NE(surface, nullptr);
  SDL_Rect scribble{300, 300, 10, 10};
  SDL_FillRect(surface, &scribble, SDL_MapRGB(surface->format, 255, 255, 0));
  form.patch->SetColour(tk::Rgb(20, 40, 220));
  window.Present(form);
  platform_test::WaitForX11Server(window.Handle());
  const tk::Bitmap second = ScreenPixels(371, 117);
  EXPECT_EQ(second.At(100, 50), tk::Rgb(20, 40, 220));
  EXPECT_EQ(second.At(139, 79), tk::Rgb(20, 40, 220));
  EXPECT_EQ(second.At(305, 305), tk::Rgb(0, 0, 0));
  // Nothing changed: nothing is painted.
  window.Present(form);
  EXPECT_FALSE(form.NeedsPaint());
}

// Pixels of the screen's playfield area that are not the framebuffer's, each
// framebuffer pixel a scale x scale square there (so at 2 the top-left quarter is read).
long WrongPixels(const tk::Bitmap& screen, tk::ConstPixelView framebuffer, int scale) {
  long wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) wrong += screen.At(x, y) != framebuffer.At(x / scale, y / scale);
  }
  return wrong;
}

// A window of its own for a way of presenting made by the test, at the form's size times
// scale, where the smoke form stands.
struct PlainWindow {
  explicit PlainWindow(int scale)
      : handle(SDL_CreateWindow("proba", 371, 117, kWidth * scale, kHeight * scale, SDL_WINDOW_SHOWN)) {}
  ~PlainWindow() {
    if (handle != nullptr) SDL_DestroyWindow(handle);
  }
  SDL_Window* handle;
};

// On a local X server the one shared image shows every frame whole, blown up by the
// window's factor: at factor 1 the form paints straight into it, at 2 it is copied in;
// a frame of few pixels is sent in the request, the rest through the shared memory.
// The frames come back to back, with no wait between them, as the game presents them.
TEST_F(RealWindow, TheSharedImageShowsEveryFrameWholeAtEachScale) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    SmokeForm form(cursors_, tooltip_);
    PlainWindow window(scale);
    ASSERT_NE(window.handle, nullptr) << SDL_GetError();
    std::string why;
    auto presenter = platform::MakeX11ShmPresenter({window.handle, scale}, &why);
    ASSERT_NE(presenter, nullptr) << why;
    const std::optional<tk::PixelView> shown = presenter->PaintTarget();
    ASSERT_EQ(shown.has_value(), scale == 1) << "only at factor 1 can the form paint into what is shown";
    if (shown) {
      ASSERT_TRUE(form.LendFramebuffer(*shown));
    }
    const auto present = [&] {
      presenter->BeforePainting();
      const std::vector<tk::Rect> damage = form.Paint();
      ASSERT_TRUE(presenter->Present(form.Framebuffer(), damage));
    };
    present();
    const tk::Color colours[] = {tk::Rgb(20, 40, 220), tk::Rgb(0, 200, 0), tk::Rgb(250, 250, 0)};
    for (int frame = 0; frame < 60; ++frame) {
      form.patch->SetColour(colours[frame % 3]);
      // From frame 30 on the patch is small enough for its frames to go in the request.
      const int width = frame < 30 ? 40 : 6;
      form.patch->SetBounds({100 + 7 * frame, 50 + 5 * frame, width, width * 3 / 4});
      present();
      // The presenter goes on without waiting; the test waits before it looks, at the
      // first frames and then after a run of them.
      if (frame > 2 && frame % 20 != 19) continue;
      platform_test::WaitForX11Server(window.handle);
      EXPECT_EQ(WrongPixels(ScreenPixels(371, 117), form.Framebuffer(), scale), 0) << "frame " << frame;
    }
    if (shown) {
      EXPECT_EQ(form.Framebuffer().pixels, shown->pixels);
      form.ReturnFramebuffer();  // before the image goes
      EXPECT_FALSE(form.FramebufferLent());
    }
  }
}

// The one image is not painted while the server may still read it for the frame before:
// with the server stopped, the next paint waits until it has read the image, so what it
// shows is the frame presented, not the one painted after it. A server that stays silent
// too long is not waited for without end.
TEST_F(RealWindow, TheSharedImageIsPaintedOnlyOnceTheServerHasReadTheFrameBefore) {
  using Clock = std::chrono::steady_clock;
  SmokeForm form(cursors_, tooltip_);
  PlainWindow window(1);
  ASSERT_NE(window.handle, nullptr) << SDL_GetError();
  std::string why;
  auto presenter = platform::MakeX11ShmPresenter({window.handle, 1}, &why);
  ASSERT_NE(presenter, nullptr) << why;
  ASSERT_TRUE(form.LendFramebuffer(*presenter->PaintTarget()));
  const auto paint = [&] {
    presenter->BeforePainting();
    return form.Paint();
  };
  ASSERT_TRUE(presenter->Present(form.Framebuffer(), paint()));
  platform_test::WaitForX11Server(window.handle);

  const pid_t server = ServerPid();
  // The presenter waits at most 100 ms for a stopped server; a resuming thread that the
  // scheduler runs later than that leaves nothing to tell, so the round is played again,
  // with colours of its own. Late every time is a failure, never a pass.
  constexpr int kRounds = 5;
  for (int round = 0;; ++round) {
    ASSERT_LT(round, kRounds) << "the resuming thread came after the presenter's bound in every round";
    const auto presented = tk::Rgb(20, 40, 220 - round);
    const auto painted_after = tk::Rgb(0, 200 - round, 0);
    form.patch->SetColour(presented);
    ASSERT_EQ(kill(server, SIGSTOP), 0);
    ASSERT_TRUE(presenter->Present(form.Framebuffer(), paint()));  // sent; read once the server runs
    const Clock::time_point stopped = Clock::now();
    std::atomic<bool> resumed{false};
    std::thread resume([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      resumed = true;
      kill(server, SIGCONT);
    });
    form.patch->SetColour(painted_after);
    const std::vector<tk::Rect> damage = paint();  // into the image
    const bool waited_for_the_server = resumed;
    const double waited_ms = std::chrono::duration<double, std::milli>(Clock::now() - stopped).count();
    resume.join();
    kill(server, SIGCONT);
    if (!waited_for_the_server && waited_ms >= 100) {
      // Shown as painted, so the next round starts from a frame the server has read.
      ASSERT_TRUE(presenter->Present(form.Framebuffer(), damage));
      platform_test::WaitForX11Server(window.handle);
      continue;
    }
    ASSERT_TRUE(waited_for_the_server) << "painted after " << waited_ms << " ms, with the server still stopped";
    platform_test::WaitForX11Server(window.handle);
    EXPECT_EQ(ScreenPixels(371, 117).At(110, 60), presented) << "the server read the next frame's paint";
    ASSERT_TRUE(presenter->Present(form.Framebuffer(), damage));
    platform_test::WaitForX11Server(window.handle);
    EXPECT_EQ(ScreenPixels(371, 117).At(110, 60), painted_after);
    break;
  }
  form.ReturnFramebuffer();
}

// Whatever the desktop lays over the window and takes away again, the window shows the
// frame again at once, through the loop, as it is painted and presented in the game.
TEST_F(RealWindow, AWindowUncoveredShowsItsFrameAgain) {
  SmokeForm form(cursors_, tooltip_);
  platform::Window window(form);
  ASSERT_TRUE(window.Ok()) << window.Error();
  window.Show();
  int step = 0;
  long wrong_before = -1, wrong_covered = -1, wrong_after = -1;
  form.AddTimer(100, true, [&] {
    platform_test::WaitForX11Server(window.Handle());
    const long wrong = WrongPixels(ScreenPixels(371, 117), form.Framebuffer(), 1);
    if (step == 0) {
      wrong_before = wrong;
      // Over the patch: the part uncovered is no longer the frame until it is drawn again.
      CoverScreen({371 + 80, 117 + 40, 200, 100});
      wrong_covered = WrongPixels(ScreenPixels(371, 117), form.Framebuffer(), 1);
    } else {
      wrong_after = wrong;
    }
    // Looked at again until the frame is back, for at most three seconds.
    if (++step > 30 || (step > 1 && wrong == 0)) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  platform::SdlWaiter waiter(window);
  EXPECT_EQ(platform::Run(form, window, waiter), 0);
  EXPECT_EQ(wrong_before, 0);
  EXPECT_GT(wrong_covered, 0) << "covering the window took nothing from it";
  EXPECT_EQ(wrong_after, 0) << "the uncovered part was never drawn again";
  EXPECT_TRUE(form.FramebufferLent()) << "at factor 1 the form paints into what is shown";
}

// SDL drops a press that it reads within a few ms of the focus arriving, unless told not
// to: here the window opens and is clicked before the game reads a single event.
TEST_F(RealWindow, AClickThatComesWithTheFocusIsNotDropped) {
  SmokeForm form(cursors_, tooltip_);
  platform::Window window(form);
  ASSERT_TRUE(window.Ok()) << window.Error();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  window.Show();
  ClickScreen(400, 150);
  bool focused = false;
  std::vector<tk::Point> presses;
  for (int attempt = 0; attempt < 100 && presses.empty(); ++attempt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
      if (e.type == SDL_MOUSEBUTTONDOWN) presses.push_back({e.button.x, e.button.y});
    }
    SDL_Delay(10);
  }
  EXPECT_TRUE(focused);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].x, 400 - 371);
  EXPECT_EQ(presses[0].y, 150 - 117);
}

TEST_F(RealWindow, CursorsAreMadeOnceAndShownAsAsked) {
  platform::SdlCursors cursors;
  tk::CursorImage hand;
  hand.width = hand.height = 32;
  hand.hot_x = 3, hand.hot_y = 1;
  hand.data.assign(32 * 4, 0x0F);
  hand.mask.assign(32 * 4, 0xFF);
  ASSERT_TRUE(cursors.Register(100, hand));
  tk::CursorImage odd = hand;
  odd.width = 30;  // not whole bytes a row
  EXPECT_FALSE(cursors.Register(101, odd));
  tk::CursorImage short_mask = hand;
  short_mask.mask.resize(10);
  EXPECT_FALSE(cursors.Register(102, short_mask));

  SDL_Cursor* arrow = cursors.CursorFor(tk::crArrow);
  SDL_Cursor* pointing = cursors.CursorFor(tk::crHandPoint);
  SDL_Cursor* custom = cursors.CursorFor(100);
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(pointing, nullptr);
  EXPECT_NE(arrow, pointing);
  EXPECT_NE(custom, arrow);
  EXPECT_EQ(cursors.CursorFor(tk::crDefault), arrow);
  EXPECT_EQ(cursors.CursorFor(101), arrow);  // never registered
  struct Shown {
    tk::CursorId id;
    SDL_Cursor* cursor;
  };
  for (const Shown& s : {Shown{tk::crHandPoint, pointing}, Shown{100, custom}, Shown{tk::crArrow, arrow},
                         Shown{-99, arrow}, Shown{100, custom}}) {
    cursors.Show(s.id);
    EXPECT_EQ(SDL_GetCursor(), s.cursor) << "cursor " << s.id;
  }
  EXPECT_EQ(cursors.CursorFor(tk::crHandPoint), pointing);  // the same one, not a new one
}

TEST_F(RealWindow, TheLoopHandsInInputTicksTheClockOnTimeAndEndsOnQuit) {
  SmokeForm form(cursors_, tooltip_);
  platform::Window window(form);
  ASSERT_TRUE(window.Ok()) << window.Error();
  window.Show();
  int ticks = 0;
  std::vector<tk::Beat> at;
  form.AddTimer(100, true, [&] {
    at.push_back(form.Now());
    if (++ticks == 3) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 110, e.button.y = 60;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);

  platform::SdlWaiter waiter(window);
  EXPECT_EQ(platform::Run(form, window, waiter), 0);
  EXPECT_EQ(form.patch->releases, 1);
  EXPECT_EQ(ticks, 3);
  // 100 ms is 7 beats: the ticks come on the grid of the timer, never before it.
  ASSERT_EQ(at.size(), 3u);
  for (size_t i = 0; i < at.size(); ++i) EXPECT_GE(at[i], static_cast<tk::Beat>(7 * (i + 1)));
}

}  // namespace

namespace {

void Nothing(int) {}

// With no timer due the loop sleeps on the display connection alone: a real click through
// the X server must wake it at once. A watchdog ends the loop if it never wakes.
TEST_F(RealWindow, ASleepingLoopWakesForInputFromTheServer) {
  SmokeForm form(cursors_, tooltip_);
  platform::Window window(form);
  ASSERT_TRUE(window.Ok()) << window.Error();
  window.Show();
  int x = 0, y = 0;
  SDL_GetWindowPosition(window.Handle(), &x, &y);
  const auto started = std::chrono::steady_clock::now();
  double clicked_after_s = -1;
  form.patch->on_release = [&] {
    clicked_after_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  struct sigaction wake {};
  wake.sa_handler = Nothing;  // no SA_RESTART: the signal breaks the loop's poll
  sigaction(SIGUSR1, &wake, nullptr);
  const pthread_t loop_thread = pthread_self();
  std::atomic<bool> done{false};
  std::thread input([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ClickScreen(x + 110, y + 60);
    for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!done) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      pthread_kill(loop_thread, SIGUSR1);
    }
  });
  platform::SdlWaiter waiter(window);
  EXPECT_EQ(platform::Run(form, window, waiter), 0);
  done = true;
  input.join();
  signal(SIGUSR1, SIG_DFL);
  EXPECT_EQ(form.patch->releases, 1) << "the click never reached the sleeping loop";
  EXPECT_GT(clicked_after_s, 0.0);
}

// SDL tells of an audio device it lost through the game's own event queue: the waiter
// hands that to the sound, which lets the device go at once, with no sound asked for.
TEST_F(RealWindow, TheWaiterTellsTheSoundOfAnAudioDeviceSdlLost) {
  e2e::PrivatePulse pulse;
  const e2e::ScopedEnv on_the_server(pulse.ClientChanges());
  e2e::TempDir dir;
  const wav_bytes::Bytes wav = wav_bytes::Pcm16(44100, 2, 4410, 3000);
  e2e::WriteFile(dir / "a.wav", std::string(wav.begin(), wav.end()));
  platform::SdlSound sound(assets::Resource{}, /*idle_close_ms=*/600000);
  sound.Play((dir / "a.wav").string());
  ASSERT_EQ(sound.AwaitLatest(), platform::SdlSound::Played::kFile);
  ASSERT_TRUE(sound.DeviceAwake());

  SmokeForm form(cursors_, tooltip_);
  platform::Window window(form);
  ASSERT_TRUE(window.Ok()) << window.Error();
  platform::SdlWaiter waiter(window, {}, {}, &sound);
  pulse.Kill();
  const bool let_go = e2e::WaitUntil(
      [&] {
        EXPECT_EQ(waiter.HandInInput(form), std::nullopt);
        return !sound.DeviceAwake();
      },
      e2e::seconds(10), e2e::milliseconds(20));
  EXPECT_TRUE(let_go) << "the sound still holds the device SDL lost";
}

}  // namespace
