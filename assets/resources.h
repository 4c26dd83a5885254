// The files compiled into the executable, found by name. A file assets/art/NAME.ext (and
// the built-in default sound) is the resource "NAME" in capitals: "Q", "TARGET1", "ASS".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace assets {

struct Resource {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

std::optional<Resource> FindResource(std::string_view name);

}  // namespace assets
