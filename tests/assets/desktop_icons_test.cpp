// The desktop menu's icons show the window's own icon: at 32 px and above each is the
// .ico's picture enlarged by a whole factor, below it the picture at half size, and every
// size sits centred on a transparent square of its own size.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/decoders.h"

namespace {

struct Rgba {
  int width = 0, height = 0;
  std::vector<std::uint8_t> px;  // 4 bytes a pixel, rows top first
  std::uint32_t Colour(int x, int y) const {
    const std::uint8_t* p = &px[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
  }
  int Alpha(int x, int y) const { return px[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3]; }
};

// The PNG as 8-bit RGBA, or empty when it is not an 8-bit RGBA PNG.
Rgba ReadRgbaPng(const std::string& path) {
  Rgba out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  if (image.format != PNG_FORMAT_RGBA) {
    png_image_free(&image);
    return out;
  }
  out.width = int(image.width), out.height = int(image.height);
  out.px.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr)) return Rgba{};
  return out;
}

tk::TIcon WindowIcon() {
  std::ifstream in(std::string(KAVIX_SOURCE_DIR) + "/assets/art/mainicon.ico", std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto icon = assets::DecodeIco(file.data(), file.size());
  return icon ? *icon : tk::TIcon{};
}

TEST(DesktopIcons, EverySizeShowsTheWindowIconScaledByAWholeFactor) {
  const tk::TIcon icon = WindowIcon();
  ASSERT_EQ(icon.image.width, 32);
  auto opaque = [&](int x, int y) { return icon.transparent[std::size_t(y) * 32 + std::size_t(x)] == 0; };

  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(::testing::Message() << size << " px");
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const Rgba png = ReadRgbaPng(std::string(KAVIX_SOURCE_DIR) + "/packaging/icons/hicolor/" + name + "/apps/kavix.png");
    ASSERT_EQ(png.width, size);
    ASSERT_EQ(png.height, size);
    const int scaled = size < 32 ? 16 : 32 * (size / 32);
    const int margin = (size - scaled) / 2;
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const int sx = x - margin, sy = y - margin;
        if (sx < 0 || sy < 0 || sx >= scaled || sy >= scaled) {
          wrong += png.Alpha(x, y) != 0;
        } else if (size >= 32) {
          const int f = scaled / 32;
          const bool shown = opaque(sx / f, sy / f);
          wrong += png.Alpha(x, y) != (shown ? 255 : 0);
          wrong += shown && png.Colour(x, y) != icon.image.At(sx / f, sy / f);
        } else {
          const int covered = opaque(2 * sx, 2 * sy) + opaque(2 * sx + 1, 2 * sy) + opaque(2 * sx, 2 * sy + 1) +
                              opaque(2 * sx + 1, 2 * sy + 1);
          wrong += png.Alpha(x, y) != (covered * 255 + 2) / 4;
        }
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
