// The desktop menu's icons are the window's own icon at each size: the .ico's picture
// scaled by the toolkit's whole-factor rule, pixel for pixel and opacity for opacity.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/decoders.h"
#include "toolkit/icon_sizes.h"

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

tk::IconArt WindowIcon() {
  std::ifstream in(std::string(KAVIX_SOURCE_DIR) + "/assets/art/mainicon.ico", std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto icon = assets::DecodeIco(file.data(), file.size());
  return icon ? *icon : tk::IconArt{};
}

TEST(DesktopIcons, EverySizeIsTheWindowIconAtThatSize) {
  const tk::IconArt icon = WindowIcon();
  ASSERT_EQ(icon.image.width, 32);
  for (int size : tk::kDesktopIconSizes) {
    SCOPED_TRACE(::testing::Message() << size << " px");
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const Rgba png = ReadRgbaPng(std::string(KAVIX_SOURCE_DIR) + "/packaging/icons/hicolor/" + name + "/apps/kavix.png");
    ASSERT_EQ(png.width, size);
    ASSERT_EQ(png.height, size);
    const tk::ArgbImage window = tk::IconAtSize(icon, size);
    int wrong = 0, shown = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const std::uint32_t want = window.argb[std::size_t(y) * std::size_t(size) + std::size_t(x)];
        const int alpha = int(want >> 24);
        shown += alpha != 0;
        wrong += png.Alpha(x, y) != alpha || (alpha != 0 && png.Colour(x, y) != (want & 0xFFFFFFu));
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(shown, size * size / 4) << "hardly anything of the icon shows";
  }
}

}  // namespace
