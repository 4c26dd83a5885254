// Reads and checks sound files on Windows. The name is looked at before it is opened, so
// a folder or a device is never opened at all, and what was opened is looked at again.
#include "platform/win32/wav_file.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace platform {
namespace {

bool SaneSize(std::uint64_t size) { return size > 0 && size <= kMaxSoundFileBytes; }

class FileHandle {
 public:
  explicit FileHandle(HANDLE h) : h_(h) {}
  ~FileHandle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE Get() const { return h_; }

 private:
  HANDLE h_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWavFile(const std::string& path) {
  const std::wstring wide = Widen(path);
  WIN32_FILE_ATTRIBUTE_DATA about{};
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &about)) return std::nullopt;
  if ((about.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) return std::nullopt;
  if (!SaneSize((std::uint64_t{about.nFileSizeHigh} << 32) | about.nFileSizeLow)) return std::nullopt;

  const FileHandle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE || GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size) || !SaneSize(static_cast<std::uint64_t>(size.QuadPart))) return std::nullopt;

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr) || got == 0) {
      return std::nullopt;  // the file shrank meanwhile, or cannot be read
    }
    done += got;
  }
  if (!ReadPlayableWav(bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace platform
