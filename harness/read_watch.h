// Tells when a file has been read: opened for reading and closed again, by any process.
#pragma once

#include <filesystem>

namespace e2e {

class ReadWatch {
 public:
  explicit ReadWatch(const std::filesystem::path& path);
  ~ReadWatch();
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;

  // Whether it has been read since the watch began or the last time this said so.
  bool Read();

 private:
  int fd_;
};

}  // namespace e2e
