// The stored pictures, decoded from the embedded resources by name.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/bitmap.h"

namespace assets {

// The twelve face pictures in the order a respawn draw selects them.
constexpr std::string_view kFaceNames[12] = {"Q", "W", "E", "R", "T", "Y",
                                             "U", "I", "O", "P", "A", "S"};

// A fresh 32x32 bitmap of face "Q".."S"; nothing for any other name.
std::optional<tk::Bitmap> LoadFacePicture(std::string_view name);
// A 32-bit BMP file resource ("TARGET1".."TARGET12", "START", "BALLOONS", "GIFT", "BOW",
// "TORCH", "CUP").
std::optional<tk::Bitmap> LoadBitmapResource(std::string_view name);
// The title picture ("TITLE"), a progressive JPEG.
std::optional<tk::Bitmap> LoadJpegResource(std::string_view name);
// The window icon ("MAINICON").
std::optional<tk::IconArt> LoadIconResource(std::string_view name);
// A cursor ("ASS").
std::optional<tk::CursorImage> LoadCursorResource(std::string_view name);

}  // namespace assets
