// Decodes a JPEG from memory with libjpeg. Errors, and warnings too (a truncated file
// only warns and would come out half grey), jump back here and give no picture.
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "assets/decoders.h"

namespace assets {
namespace {

struct JpegJob {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf escape{};
  std::vector<JSAMPLE> row;
  tk::TBitmap bitmap;
};

[[noreturn]] void Escape(j_common_ptr info) {
  std::longjmp(static_cast<JpegJob*>(info->client_data)->escape, 1);
}

void OnMessage(j_common_ptr info, int level) {
  if (level < 0) Escape(info);  // a warning: the data is damaged
}

void Silence(j_common_ptr) {}

// Only plain data lives in this frame across setjmp; everything that changes after it is
// reached through job, which outlives the jump.
bool Run(JpegJob& job, const std::uint8_t* data, std::size_t size) {
  jpeg_decompress_struct& info = job.info;
  info.err = jpeg_std_error(&job.errors);
  job.errors.error_exit = Escape;
  job.errors.emit_message = OnMessage;
  job.errors.output_message = Silence;
  info.client_data = &job;
  if (setjmp(job.escape) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) Escape(reinterpret_cast<j_common_ptr>(&info));
  if (info.image_width < 1 || info.image_width > kMaxPictureSide || info.image_height < 1 ||
      info.image_height > kMaxPictureSide) {
    Escape(reinterpret_cast<j_common_ptr>(&info));
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) Escape(reinterpret_cast<j_common_ptr>(&info));

  const int width = static_cast<int>(info.output_width);
  job.bitmap = tk::TBitmap(width, static_cast<int>(info.output_height));
  job.row.assign(static_cast<std::size_t>(width) * 3, 0);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {job.row.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) Escape(reinterpret_cast<j_common_ptr>(&info));
    for (int x = 0; x < width; ++x) {
      const JSAMPLE* p = &job.row[static_cast<std::size_t>(x) * 3];
      job.bitmap.At(x, y) = tk::Rgb(p[0], p[1], p[2]);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<tk::TBitmap> DecodeJpeg(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size == 0) return std::nullopt;
  JpegJob job;
  if (!Run(job, data, size)) return std::nullopt;
  return std::move(job.bitmap);
}

}  // namespace assets
