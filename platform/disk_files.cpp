// The files port: a look at the disk through std::filesystem, any error a "no".
#include "platform/disk_files.h"

#include <filesystem>
#include <system_error>

namespace platform {

bool DiskFiles::IsRegularFile(const std::string& path) {
  // Paths are UTF-8 on every platform.
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

}  // namespace platform
