// The real window on a private headless sway: after a run of frames, each changing a few
// patches here and there at the beat's pace while the compositor holds and hands back our
// buffers, what the compositor shows is the form's own frame, pixel for pixel, at output
// scale 1 and 2: no buffer shown lacks a rectangle an earlier frame changed, and the
// damage covers every pixel a blown-up rectangle changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "harness/process.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/window.h"
#include "tests/support/fonts.h"
#include "tests/support/recording_ports.h"
#include "toolkit/form.h"
#include "wayland/sway.h"

namespace {

constexpr int kWidth = 585, kHeight = 503;

// A filled rectangle whose colour changes.
class Patch : public tk::Control {
 public:
  Patch(tk::Form& form, tk::Control* parent, tk::Rect bounds) : Control(form, parent, bounds, false) {}
  void Paint(tk::Canvas& canvas, tk::Point origin) override {
    canvas.FillRect({origin.x, origin.y, Width(), Height()}, colour_);
  }
  void SetColour(tk::Color c) {
    colour_ = c;
    Invalidate();
  }

 private:
  tk::Color colour_ = tk::Rgb(0, 0, 0);
};

// Patches of a face's size and larger, in a grid over the whole form, some touching.
class PatchForm : public tk::Form {
 public:
  PatchForm(tk::CursorPort& cursors, tk::TooltipPort& tooltip)
      : Form(kavix_test::Fonts(), cursors, tooltip, kWidth, kHeight) {
    Caption = "Kavix patches";
    for (int row = 0; row < 6; ++row)
      for (int column = 0; column < 8; ++column) {
        const int w = 20 + 9 * ((row + column) % 4), h = 24 + 7 * (row % 3);
        patches.push_back(Add<Patch>(nullptr, tk::Rect{4 + 72 * column, 5 + 83 * row, w, h}));
      }
  }
  std::vector<Patch*> patches;
};

long WrongPixels(const e2e::Image& shot, tk::ConstPixelView frame, int scale) {
  if (shot.Width() != kWidth * scale || shot.Height() != kHeight * scale) return -1;
  long wrong = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const e2e::Rgb c = shot.At(x, y);
      wrong += tk::Rgb(c.r, c.g, c.b) != frame.At(x / scale, y / scale);
    }
  return wrong;
}

TEST(OnWaylandWindow, AfterARunOfFramesTheCompositorShowsTheFormsFramePixelForPixel) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE("output scale " + std::to_string(scale));
    std::unique_ptr<e2e::PrivateSway> sway;
    try {
      sway = std::make_unique<e2e::PrivateSway>(1280 * scale, 1024 * scale, scale);
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
    e2e::EnvChanges env = {{"DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}, {"KAVIX_SCALE", std::nullopt}};
    for (const auto& [name, value] : sway->ClientEnv()) env[name] = value;
    const e2e::ScopedEnv on_sway(env);
    platform::SdlSession sdl("Kavix by Telvarn");
    ASSERT_TRUE(sdl.VideoUp()) << sdl.VideoError();
    kavix_test::RecordingCursors cursors;
    kavix_test::RecordingTooltip tooltip;
    PatchForm form(cursors, tooltip);
    platform::Window window(form);
    ASSERT_TRUE(window.Ok()) << window.Error();
    ASSERT_EQ(window.Scale().scale, scale);
    window.Show();
    ASSERT_TRUE(window.Present(form)) << window.Error();

    std::mt19937 random(2026);
    const auto beat = std::chrono::microseconds(1000000 / 64);
    for (int frame = 0; frame < 160; ++frame) {
      // A few patches a frame, as a frame of the game changes a few faces.
      for (int n = 0; n < 3; ++n) {
        Patch* p = form.patches[random() % form.patches.size()];
        p->SetColour(tk::Rgb(static_cast<int>(random() % 256), static_cast<int>(random() % 256), frame % 256));
      }
      ASSERT_TRUE(window.Present(form)) << window.Error();
      SDL_PumpEvents();  // the compositor's buffer releases are heard here
      std::this_thread::sleep_for(beat);
    }
    // The last frame shown: nothing changes after it, the compositor has it whole.
    long wrong = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    do {
      SDL_PumpEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      wrong = WrongPixels(sway->Shot({0, 0, kWidth, kHeight}), form.Framebuffer(), scale);
    } while (wrong != 0 && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(wrong, 0) << "pixels the compositor shows that are not the form's frame (-1: no picture)";
  }
}

}  // namespace
