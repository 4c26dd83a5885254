// The JPEG writer, through libjpeg with its errors caught.
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>

#include <jpeglib.h>

#include "tools/writers/pictures.h"

namespace writers {
namespace {

// Compresses raw samples into a JPEG held in memory, handing libjpeg one row at a time. A fatal
// libjpeg error calls a handler that must not return, so it jumps back into Jpeg, which then
// yields an empty result. The jump buffer shares a struct with the error manager so that the
// handler can reach it.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};
// The cast holds only while manager stays the first member, since info->err points at that member.
void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

}  // namespace

Bytes Jpeg(int width, int height, int components, const std::vector<std::uint8_t>& samples, int quality,
           bool progressive) {
  jpeg_compress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  // Goes after jpeg_std_error, which installs an error_exit that ends the process.
  error.manager.error_exit = OnJpegError;
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out, &out_size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  // Reads in_color_space and resets the other parameters, so every setting below must follow it.
  jpeg_set_defaults(&info);
  info.dct_method = JDCT_ISLOW;
  jpeg_set_quality(&info, quality, TRUE);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;  // 4:4:4
    info.comp_info[c].v_samp_factor = 1;
  }
  info.write_JFIF_header = TRUE;
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const std::size_t row_size = static_cast<std::size_t>(width) * components;
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(samples.data() + info.next_scanline * row_size)};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(out, out + out_size);
  // The buffer jpeg_mem_dest allocated outlives jpeg_destroy_compress and belongs to the caller.
  std::free(out);
  return bytes;
}

}  // namespace writers
