// The headless core: the game's window with null ports plays a whole game at a fixed seed (Start,
// then 3200 beats, painting after each). Reports simulated game seconds per CPU second,
// and per beat the pixels painted (a pixel written twice counts twice) against the
// pixels whose colour really changed.
#include <cstdio>
#include <ctime>
#include <vector>

#include "game/kavix_form.h"
#include "harness/null_font_engine.h"
#include "harness/null_ports.h"

namespace {

constexpr int kBeatsPerSecond = 64;
constexpr int kGameBeats = 3200;  // the 50 s countdown
constexpr std::uint64_t kSeed = 12345;

// The tests' null ports and font engine: the core as headless as its tests.
struct Ports {
  kavix_test::NullFontEngine fonts;
  kavix_test::NullPorts nulls;
  tk::Ports All() { return nulls.WithFonts(fonts); }
};

void PressStart(KavixForm& form) {
  form.MouseDown(tk::MouseButton::Left, {552, 480});
  form.MouseUp(tk::MouseButton::Left, {552, 480});
}

// A game played beat by beat; paint says whether each beat is painted.
double PlayedCpuSeconds(Ports& p, bool paint) {
  KavixForm form(p.All(), "./", kSeed);
  form.Paint();
  const std::clock_t begin = std::clock();
  PressStart(form);
  for (int beat = 0; beat < kGameBeats; ++beat) {
    form.AdvanceBy(1);
    if (paint && form.NeedsPaint()) form.Paint();
  }
  return static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
}

}  // namespace

int main() {
  Ports p;
  const double cpu = PlayedCpuSeconds(p, true);
  const double cpu_logic = PlayedCpuSeconds(p, false);

  // The same game again, comparing the framebuffer before and after every beat.
  KavixForm form(p.All(), "./", kSeed);
  form.Paint();
  PressStart(form);
  const long long painted_before = form.PixelsPainted();
  long long changed = 0, damaged = 0;
  tk::Bitmap before(form.ClientWidth(), form.ClientHeight());
  for (int beat = 0; beat < kGameBeats; ++beat) {
    form.AdvanceBy(1);
    if (!form.NeedsPaint()) continue;
    tk::CopyPixels(form.Framebuffer(), before);
    for (const tk::Rect& r : form.Paint()) damaged += static_cast<long long>(r.width) * r.height;
    const tk::ConstPixelView after = form.Framebuffer();
    for (int y = 0; y < after.height; ++y) {
      for (int x = 0; x < after.width; ++x) changed += after.At(x, y) != before.At(x, y);
    }
  }
  const double painted = static_cast<double>(form.PixelsPainted() - painted_before) / kGameBeats;
  const double simulated = static_cast<double>(kGameBeats) / kBeatsPerSecond;
  std::printf("core: %.1f simulated s in %.3f CPU s (%.3f without painting): %.0f game seconds per CPU second; "
              "per beat %.1f us, %.1f us without painting\n",
              simulated, cpu, cpu_logic, cpu > 0 ? simulated / cpu : 0.0, cpu * 1e6 / kGameBeats,
              cpu_logic * 1e6 / kGameBeats);
  std::printf("core: per beat %.0f pixels painted, %.0f in the damage rectangles, %.0f changed: painted %.2fx changed\n",
              painted, static_cast<double>(damaged) / kGameBeats, static_cast<double>(changed) / kGameBeats,
              changed > 0 ? painted * kGameBeats / changed : 0.0);
  return 0;
}
