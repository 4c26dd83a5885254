// The built game's icon group, read back as Windows reads it: for every side a desktop
// asks for, the system picks an image of that side, which shows the desktop menu's icon
// of that side pixel for pixel and opacity for opacity; the 32x32 image is the window
// icon's own, byte for byte; the 256-pixel one is stored as PNG; and each side loads as
// an icon of that side.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/icon_sizes.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

// A square picture, 0xAARRGGBB row by row from the top; size 0 when it cannot be read.
struct Argb {
  int size = 0;
  std::vector<std::uint32_t> px;
};

// A square PNG file's pixels.
Argb FromPng(const Bytes& png) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* rgba = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
  Argb out;
  if (rgba == nullptr || w != h) return out;
  out.size = w;
  for (int i = 0; i < w * h; ++i) {
    const stbi_uc* p = rgba + 4 * i;
    out.px.push_back(std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
  }
  stbi_image_free(rgba);
  return out;
}

// The desktop menu's icon of that side.
Argb LinuxIcon(int size) {
  const std::string name = std::to_string(size) + "x" + std::to_string(size);
  return FromPng(ReadFile(std::filesystem::path(KAVIX_SOURCE_DIR) / "packaging/icons/hicolor" / name / "apps/kavix.png"));
}

bool IsPng(const Bytes& image) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return image.size() >= 8 && std::equal(kSignature, kSignature + 8, image.begin());
}

// An icon image as an executable stores it (header, palette, pixels bottom row first,
// AND mask): 32-bit ones by their own opacity, 8-bit ones opaque where the mask is clear;
// or a whole PNG file.
Argb FromIconImage(const Bytes& image) {
  if (IsPng(image)) return FromPng(image);
  Argb out;
  if (image.size() < 40 || U32(image.data()) != 40) return out;
  const int width = static_cast<int>(U32(&image[4])), height = static_cast<int>(U32(&image[8])) / 2;
  const int bits = static_cast<int>(U16(&image[14]));
  if (width != height || (bits != 8 && bits != 32)) return out;
  const std::size_t colours = bits == 8 ? (U32(&image[32]) != 0 ? U32(&image[32]) : 256) : 0;
  const std::size_t pixels_at = 40 + 4 * colours, stride = (std::size_t(width) * bits + 31) / 32 * 4;
  const std::size_t mask_at = pixels_at + stride * height, mask_stride = (std::size_t(width) + 31) / 32 * 4;
  if (image.size() < mask_at + mask_stride * height) return out;
  out.size = width;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = std::size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const bool clear = image[mask_at + row * mask_stride + x / 8] & (0x80 >> (x % 8));
      if (bits == 32) {
        const std::uint8_t* p = &image[pixels_at + row * stride + 4 * std::size_t(x)];
        out.px.push_back(std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
      } else {
        const std::uint8_t* c = &image[40 + 4 * std::size_t(image[pixels_at + row * stride + x])];
        out.px.push_back(clear ? 0u : 0xFF000000u | std::uint32_t(c[2]) << 16 | std::uint32_t(c[1]) << 8 | c[0]);
      }
    }
  }
  return out;
}

class IconGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = LoadLibraryExW(std::filesystem::path(KAVIX_GAME_EXE).wstring().c_str(), nullptr,
                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(game_, nullptr) << KAVIX_GAME_EXE << ": error " << GetLastError();
  }
  void TearDown() override {
    if (game_ != nullptr) FreeLibrary(game_);
  }
  // The resource's bytes; empty if the game has none of that name and type.
  Bytes Resource(LPCWSTR name, LPCWSTR type) const {
    HRSRC found = FindResourceW(game_, name, type);
    if (found == nullptr) return {};
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(game_, found)));
    return data != nullptr ? Bytes(data, data + SizeofResource(game_, found)) : Bytes{};
  }
  HMODULE game_ = nullptr;
};

TEST_F(IconGroup, EverySideIsTheDesktopIconOfThatSideAndThe32PixelOneTheWindowIcon) {
  Bytes group = Resource(L"MAINICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
  ASSERT_GE(group.size(), 6u);
  const std::size_t count = U16(&group[4]);
  ASSERT_EQ(count, std::size(tk::kDesktopIconSizes));
  ASSERT_EQ(group.size(), 6 + 14 * count);
  const Bytes window_icon = ReadFile(std::filesystem::path(KAVIX_SOURCE_DIR) / "assets/art/mainicon.ico");
  ASSERT_GT(window_icon.size(), 22u);

  for (int size : tk::kDesktopIconSizes) {
    SCOPED_TRACE(::testing::Message() << size << " px");
    // The system's own choice for that side, and the group's word on what it is.
    const int id = LookupIconIdFromDirectoryEx(group.data(), TRUE, size, size, LR_DEFAULTCOLOR);
    ASSERT_NE(id, 0);
    int listed_side = -1;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* entry = &group[6 + 14 * i];
      if (static_cast<int>(U16(entry + 12)) == id) listed_side = entry[0] == 0 ? 256 : entry[0];
    }
    EXPECT_EQ(listed_side, size);
    const Bytes image = Resource(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3) /* RT_ICON */);
    if (size == 32) {
      EXPECT_TRUE(image == Bytes(window_icon.begin() + 22, window_icon.end())) << "not the window icon's image";
    }
    // The largest as PNG, a few KB in place of a 270 KB bitmap; the rest as bitmaps,
    // which every Windows reads.
    EXPECT_EQ(IsPng(image), size == 256);

    const Argb shown = FromIconImage(image);
    const Argb linux_icon = LinuxIcon(size);
    ASSERT_EQ(shown.size, size);
    ASSERT_EQ(linux_icon.size, size);
    int wrong = 0, shown_pixels = 0;
    for (std::size_t i = 0; i < shown.px.size(); ++i) {
      const std::uint32_t want = linux_icon.px[i], got = shown.px[i];
      shown_pixels += want >> 24 != 0;
      wrong += (got >> 24) != (want >> 24) || (want >> 24 != 0 && (got & 0xFFFFFFu) != (want & 0xFFFFFFu));
    }
    EXPECT_EQ(wrong, 0) << "pixels unlike the desktop icon's";
    EXPECT_GT(shown_pixels, size * size / 4) << "hardly anything of the icon shows";

    // And Windows makes an icon of that side of it.
    const HICON icon = static_cast<HICON>(LoadImageW(game_, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof(mask), &mask);
    EXPECT_EQ(mask.bmWidth, size);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

}  // namespace
