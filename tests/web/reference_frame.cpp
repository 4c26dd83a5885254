// Writes the desktop build's title screen, as the toolkit draws it, to a PPM file: the
// picture the browser suite holds the page's canvas to.
//   web_reference_frame OUT.ppm
#include <cstdio>

#include "game/kavix_form.h"
#include "tests/support/fonts.h"
#include "harness/null_ports.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_reference_frame OUT.ppm\n");
    return 2;
  }
  // No marker file (the null files have none), so the standard cursors, as on the served
  // page.
  kavix_test::NullPorts ports;
  KavixForm form(ports.WithFonts(kavix_test::Fonts()), "/", 1);
  form.InvalidateAll();
  form.Paint();
  const tk::Bitmap frame = tk::ToBitmap(form.Framebuffer());
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  std::fprintf(out, "P6\n%d %d\n255\n", frame.width, frame.height);
  for (const tk::Color c : frame.pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                  static_cast<unsigned char>(c)};
    std::fwrite(rgb, 1, 3, out);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
