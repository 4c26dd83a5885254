// The stored pictures by name: find the compiled-in file, decode it in its format.
#include "assets/pictures.h"

#include "assets/decoders.h"
#include "assets/resources.h"

namespace assets {
namespace {

// Joins the lookup by name to the decoder of the format each kind of picture is stored in. Load
// does both steps for the public loaders, and a missing name and a failed decode both come back as
// nullopt.
template <typename Picture>
std::optional<Picture> Load(std::string_view name,
                            std::optional<Picture> (*decode)(const std::uint8_t*, std::size_t)) {
  const std::optional<Resource> resource = FindResource(name);
  if (!resource) return std::nullopt;
  return decode(resource->data, resource->size);
}

}  // namespace

std::optional<tk::Bitmap> LoadFacePicture(std::string_view name) {
  bool is_face = false;
  for (std::string_view face : kFaceNames) is_face = is_face || face == name;
  // Refused before the lookup, because DecodeDib expects a bare DIB and other names, such as
  // "START", hold files with their own header.
  if (!is_face) return std::nullopt;
  return Load(name, DecodeDib);
}

std::optional<tk::Bitmap> LoadBitmapResource(std::string_view name) {
  return Load(name, DecodeBmpFile);
}

std::optional<tk::Bitmap> LoadJpegResource(std::string_view name) {
  return Load(name, DecodeJpeg);
}

std::optional<tk::IconArt> LoadIconResource(std::string_view name) { return Load(name, DecodeIco); }

std::optional<tk::CursorImage> LoadCursorResource(std::string_view name) {
  return Load(name, DecodeCur);
}

}  // namespace assets
