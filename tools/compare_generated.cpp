// Compares the generator's fresh output (SCRATCH) with the committed files (ROOT): the
// JPEG and PNG files (and an icon file's PNG images) by their decoded pixels, since their
// bytes follow the installed libjpeg-turbo and zlib, every other file byte for byte. Names
// each file that differs.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/decoders.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLeastFiles = 46;  // fewer means the generator stopped half way

std::optional<std::vector<std::uint8_t>> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// RGBA pixels, width and height first; nothing when the file is no PNG.
std::optional<std::vector<std::uint32_t>> PngPixels(const std::vector<std::uint8_t>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint32_t> pixels(2 + std::size_t(image.width) * image.height);
  pixels[0] = image.width;
  pixels[1] = image.height;
  if (!png_image_finish_read(&image, nullptr, pixels.data() + 2, 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return pixels;
}

using Bytes = std::vector<std::uint8_t>;

std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// An icon file's images, in the directory's order; nothing when the directory does not fit.
std::optional<std::vector<Bytes>> IconImages(const Bytes& file) {
  if (file.size() < 6) return std::nullopt;
  const std::size_t count = file[4] | file[5] << 8;
  if (file.size() < 6 + 16 * count) return std::nullopt;
  std::vector<Bytes> images;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t size = U32(file, 6 + 16 * i + 8), at = U32(file, 6 + 16 * i + 12);
    if (at > file.size() || size > file.size() - at) return std::nullopt;
    images.emplace_back(file.begin() + at, file.begin() + at + size);
  }
  return images;
}

// The same icons: the same directory but for the images' sizes and places, the PNG images
// the same pixels, the others the same bytes.
bool SameIcons(const Bytes& a, const Bytes& b) {
  const auto ia = IconImages(a), ib = IconImages(b);
  if (!ia || !ib || ia->size() != ib->size() || !std::equal(a.begin(), a.begin() + 6, b.begin())) return false;
  for (std::size_t i = 0; i < ia->size(); ++i) {
    if (!std::equal(a.begin() + 6 + 16 * i, a.begin() + 6 + 16 * i + 8, b.begin() + 6 + 16 * i)) return false;
    const Bytes &image_a = (*ia)[i], &image_b = (*ib)[i];
    const auto pa = PngPixels(image_a), pb = PngPixels(image_b);
    if (pa || pb ? !(pa && pb && *pa == *pb) : image_a != image_b) return false;
  }
  return true;
}

bool Same(const fs::path& made, const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  const std::string ext = made.extension().string();
  if (ext == ".jpg") {
    const auto pa = assets::DecodeJpeg(a.data(), a.size()), pb = assets::DecodeJpeg(b.data(), b.size());
    return pa && pb && *pa == *pb;
  }
  if (ext == ".png") {
    const auto pa = PngPixels(a), pb = PngPixels(b);
    return pa && pb && *pa == *pb;
  }
  if (ext == ".ico") return SameIcons(a, b);
  return a == b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kavix_compare_generated SCRATCH ROOT\n");
    return 2;
  }
  const fs::path scratch = argv[1], root = argv[2];
  int count = 0, bad = 0;
  for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
    if (!entry.is_regular_file()) continue;
    ++count;
    const fs::path relative = fs::relative(entry.path(), scratch);
    const auto made = Read(entry.path());
    const auto committed = Read(root / relative);
    if (!committed) {
      std::printf("  %s (not committed)\n", relative.string().c_str());
      ++bad;
    } else if (!made || !Same(relative, *made, *committed)) {
      std::printf("  %s (differs)\n", relative.string().c_str());
      ++bad;
    }
  }
  if (count < kLeastFiles) {
    std::printf("the generator wrote only %d files\n", count);
    return 1;
  }
  if (bad > 0) {
    std::printf("%d generated files differ from the committed ones; run tools/generate.sh\n", bad);
    return 1;
  }
  std::printf("all %d generated files match the committed ones\n", count);
  return 0;
}
