// The application window that stands for the game on the taskbar: named with the
// application title, owning the game's window, taking no room on any screen; minimising
// and restoring, activating and closing through it act on the game as one program; and
// where it cannot be made, the player reads why in a message box and hears nothing.
// Needs a display (wine on an X server).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/play.h"
#include "harness/wait.h"
#include "game/credits.h"
#include "platform/win32/application_window.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_cursors.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_tooltip.h"
#include "platform/win32/window.h"
#include "tests/support/recording_ports.h"
#include "tests/support/test_form.h"

namespace {

std::string TextOf(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return platform::Narrow(text);
}

// Hands every message waiting for this thread's windows to them.
void DeliverPending() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the test that looks for it
      return;
    }
    DispatchMessageW(&message);
  }
}

// Delivers messages until the windows are in the state the test waits for, or 2 s have
// passed: wine hears back from the X server and its window manager in its own time, so
// on a loaded machine the state may come rounds of messages later. True if it came.
template <typename State>
bool DeliverUntil(State state) {
  return e2e::WaitUntil(
      [&] {
        DeliverPending();
        return state();
      },
      e2e::seconds(2), e2e::milliseconds(5));
}

// Delivers messages until none has come for 300 ms, or 3 s have passed: the window
// manager answers a minimise in its own time, and a restore that reaches it first is
// undone when the minimise does, so the desktop settles before the next step.
void DeliverUntilQuiet() {
  const auto deadline = e2e::Clock::now() + e2e::seconds(3);
  auto quiet_since = e2e::Clock::now();
  while (e2e::Clock::now() < deadline && e2e::Clock::now() - quiet_since < e2e::milliseconds(300)) {
    MSG message{};
    if (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      DeliverPending();
      quiet_since = e2e::Clock::now();
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
  }
}

class ApplicationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.Caption = "Kavix  \xD0\xA2\xD0\xB5\xD1\x81\xD1\x82";  // "Kavix  Тест"
    form_.Position = {40, 30};
    application_ = std::make_unique<platform::ApplicationWindow>(kApplicationTitle);
    ASSERT_TRUE(application_->Ok()) << application_->Error();
    window_ = std::make_unique<platform::Window>(form_, cursors_, tooltip_, application_->Handle());
    ASSERT_TRUE(window_->Ok()) << window_->Error();
    application_->Serve(window_->Handle());
    window_->Show();
    ASSERT_TRUE(DeliverUntil([this] { return IsWindowVisible(Game()); })) << "the game's window never showed";
  }
  void TearDown() override {
    window_.reset();
    application_.reset();
    MSG quit{};
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // the closed window's, if any
  }
  HWND App() const { return application_->Handle(); }
  HWND Game() const { return window_->Handle(); }

  kavix_test::TestForm form_;
  platform::Win32Cursors cursors_;
  platform::Win32Tooltip tooltip_;
  std::unique_ptr<platform::ApplicationWindow> application_;
  std::unique_ptr<platform::Window> window_;
};

TEST_F(ApplicationWindowTest, StandsForTheGameWithTheApplicationTitleAndTakesNoRoom) {
  EXPECT_TRUE(IsWindowVisible(App()));
  EXPECT_EQ(TextOf(App()), kApplicationTitle);
  EXPECT_EQ(GetWindow(Game(), GW_OWNER), App());
  EXPECT_EQ(GetAncestor(App(), GA_ROOTOWNER), App()) << "the application window has no owner of its own";
  // Listed on the taskbar itself, and the game's window not beside it.
  EXPECT_FALSE(GetWindowLongPtrW(App(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(GetWindowLongPtrW(Game(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  RECT rect{};
  GetWindowRect(App(), &rect);
  EXPECT_EQ(rect.right - rect.left, 0);
  EXPECT_EQ(rect.bottom - rect.top, 0);
  // At the screens' last corner: one step further right and down is off every screen.
  EXPECT_NE(MonitorFromPoint(POINT{rect.left, rect.top}, MONITOR_DEFAULTTONULL), nullptr)
      << "at " << rect.left << "," << rect.top << ", where no window shows";
  EXPECT_EQ(MonitorFromPoint(POINT{rect.left + 1, rect.top + 1}, MONITOR_DEFAULTTONULL), nullptr)
      << "at " << rect.left << "," << rect.top << ", inside the screens";
  // The game's window keeps its caption.
  EXPECT_EQ(TextOf(Game()), form_.Caption);
}

TEST_F(ApplicationWindowTest, MinimisingTheGameMinimisesTheProgramAndRestoringItBringsTheGameBackInPlace) {
  RECT before{};
  GetWindowRect(Game(), &before);
  SendMessageW(Game(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  DeliverUntil([this] { return IsIconic(App()) && !IsWindowVisible(Game()); });
  DeliverUntilQuiet();
  EXPECT_TRUE(IsIconic(App()));
  EXPECT_FALSE(IsWindowVisible(Game()));

  SendMessageW(App(), WM_SYSCOMMAND, SC_RESTORE, 0);
  RECT after{};
  DeliverUntil([&] {
    GetWindowRect(Game(), &after);
    return !IsIconic(App()) && IsWindowVisible(Game()) && !IsIconic(Game()) && EqualRect(&before, &after);
  });
  DeliverUntilQuiet();  // and it stays so
  GetWindowRect(Game(), &after);
  EXPECT_FALSE(IsIconic(App()));
  ASSERT_TRUE(IsWindowVisible(Game()));
  EXPECT_FALSE(IsIconic(Game()));
  EXPECT_TRUE(EqualRect(&before, &after)) << "from " << before.left << "," << before.top << " " << before.right - before.left
                                          << "x" << before.bottom - before.top << " to " << after.left << "," << after.top
                                          << " " << after.right - after.left << "x" << after.bottom - after.top;
}

TEST_F(ApplicationWindowTest, ActivatingTheApplicationWindowActivatesTheGame) {
  SetActiveWindow(App());
  DeliverUntil([this] { return GetActiveWindow() == Game(); });
  EXPECT_EQ(GetActiveWindow(), Game());
}

// The side of the icon a window shows as its big or small one; 0 if it has none.
int IconSide(HWND hwnd, WPARAM which) {
  const auto icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, which, 0));
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof(mask), &mask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return mask.bmWidth;
}

// The taskbar, Alt+Tab and the caption ask for the icon at their monitor's density, and
// at a new one when the window moves to another monitor.
TEST_F(ApplicationWindowTest, BothWindowsCarryTheIconAtTheSidesTheirMonitorAsksFor) {
  for (const HWND hwnd : {App(), Game()}) {
    const UINT first = GetDpiForWindow(hwnd);
    for (const UINT dpi : {first, 144u, 192u}) {
      SCOPED_TRACE(::testing::Message() << (hwnd == App() ? "application window" : "game window") << " at " << dpi);
      if (dpi != first) {
        RECT place{};
        GetWindowRect(hwnd, &place);
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
      }
      EXPECT_EQ(IconSide(hwnd, ICON_BIG), GetSystemMetricsForDpi(SM_CXICON, dpi));
      EXPECT_EQ(IconSide(hwnd, ICON_SMALL), GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    }
  }
}

TEST_F(ApplicationWindowTest, TheTaskbarsCloseClosesTheGameWhichEndsTheLoop) {
  SendMessageW(App(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(window_->Closed());
  MSG message{};
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 0u);
}

// The Windows desktop with its sound device swapped for a recorder, to hear whether any
// sound was asked for.
class HeardDesktop : public platform::Desktop {
 public:
  bool HasDisplay() override { return real_.HasDisplay(); }
  tk::Ports Ports() override { return real_.Ports().WithSound(sound); }
  bool OpenWindow(tk::Form& form) override { return real_.OpenWindow(form); }
  std::optional<int> Run(tk::Form& form) override { return real_.Run(form); }
  std::string Error() const override { return real_.Error(); }
  void Tell(const std::string& message) override { real_.Tell(message); }

  kavix_test::RecordingSound sound;

 private:
  platform::Win32Desktop real_{kApplicationTitle};
};

// The message box titled with the application title, once it shows: its text, and OK
// pressed on it.
class MessageBoxReader {
 public:
  MessageBoxReader()
      : thread_([this] {
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
          while (!stop_ && std::chrono::steady_clock::now() < deadline) {
            if (HWND box = FindWindowW(L"#32770", platform::Widen(kApplicationTitle).c_str())) {
              EnumChildWindows(box, Collect, reinterpret_cast<LPARAM>(&text_));
              SendMessageW(box, WM_COMMAND, IDOK, 0);
              return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~MessageBoxReader() { Stop(); }
  // What the box said, once it has been answered (or none came).
  std::string Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return text_;
  }

 private:
  static BOOL CALLBACK Collect(HWND child, LPARAM into) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (lstrcmpiW(name, L"Static") == 0) *reinterpret_cast<std::string*>(into) += TextOf(child);
    return TRUE;
  }
  std::string text_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Nothing may stand in the application window's place: a class of that name already
// there (the system has no room for it, or another program took it) fails it as any
// failure would.
TEST(NoApplicationWindow, ThePlayerReadsWhyInAMessageBoxHearsNothingAndTheStatusIsOne) {
  WNDCLASSEXW taken{};
  taken.cbSize = sizeof(taken);
  taken.lpfnWndProc = DefWindowProcW;
  taken.hInstance = GetModuleHandleW(nullptr);
  taken.lpszClassName = platform::kApplicationWindowClass;
  ASSERT_NE(RegisterClassExW(&taken), 0);
  {
    platform::ApplicationWindow refused(kApplicationTitle);
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().find("registered"), std::string::npos) << refused.Error();
  }

  HeardDesktop desktop;
  MessageBoxReader reader;
  const int status = app::Play(desktop);
  const std::string shown = reader.Stop();
  UnregisterClassW(platform::kApplicationWindowClass, GetModuleHandleW(nullptr));

  EXPECT_EQ(status, 1);
  EXPECT_NE(shown.find("The game's window cannot be made"), std::string::npos) << "the box said: " << shown;
  EXPECT_NE(shown.find("cannot be registered"), std::string::npos) << "the box said: " << shown;
  EXPECT_TRUE(desktop.sound.played.empty()) << "asked for " << desktop.sound.played.front();
}

}  // namespace
