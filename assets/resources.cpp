// Finds a file compiled into the game by its resource name.
#include "assets/resources.h"

#include "assets/embedded.h"

namespace assets {

std::optional<Resource> FindResource(std::string_view name) {
  for (std::size_t i = 0; i < kEmbeddedFileCount; ++i) {
    const EmbeddedFile& file = kEmbeddedFiles[i];
    if (file.data != nullptr && name == file.name) return Resource{file.data, file.size};
  }
  return std::nullopt;
}

}  // namespace assets
