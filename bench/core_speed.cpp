// The headless core's speed: Form1 with plain ports plays a whole game (Start, then 3200
// beats, painting after each) and we count simulated game seconds per CPU second.
#include <cstdio>
#include <ctime>

#include "game/form1.h"
#include "platform/sdl/ttf_font_engine.h"

namespace {

struct Silent : tk::SoundOut {
  void Play(const std::string&) override {}
};
struct NoShell : tk::Shell {
  void OpenLink(const std::string&) override {}
};
struct NoCursors : tk::CursorPort {
  bool Register(tk::TCursor, const tk::CursorImage&) override { return true; }
  void Show(tk::TCursor) override {}
};
struct NoTooltip : tk::TooltipPort {
  void Show(const std::string&, tk::Point) override {}
  void Hide() override {}
};

constexpr int kBeatsPerSecond = 64;
constexpr int kGameBeats = 3200;  // the 50 s countdown

}  // namespace

int main() {
  platform::TtfFontEngine fonts;
  NoCursors cursors;
  Silent sound;
  NoShell shell;
  NoTooltip tooltip;
  TForm1 form(TForm1Ports{fonts, cursors, tooltip, sound, shell, "./", 12345});
  form.Paint();

  const std::clock_t begin = std::clock();
  form.MouseDown(tk::MouseButton::Left, {552, 480});
  form.MouseUp(tk::MouseButton::Left, {552, 480});
  long pixels = 0;
  for (int beat = 0; beat < kGameBeats; ++beat) {
    form.AdvanceBy(1);
    if (!form.NeedsPaint()) continue;
    for (const tk::Rect& r : form.Paint()) pixels += static_cast<long>(r.width) * r.height;
  }
  const double cpu = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
  const double simulated = static_cast<double>(kGameBeats) / kBeatsPerSecond;
  std::printf("core %.1f simulated s in %.3f CPU s: %.0f game seconds per CPU second, %.0f pixels painted a second\n",
              simulated, cpu, cpu > 0 ? simulated / cpu : 0.0, pixels / simulated);
  return 0;
}
