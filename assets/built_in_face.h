// The displays' face of last resort, compiled into the game: a bold face holding exactly
// the letters the displays and the tooltip can show, for a machine where no face of the
// desktop has every glyph of a text (no Cyrillic face, or no fonts at all).
#pragma once

#include <optional>

#include "assets/resources.h"

namespace assets {

// The face's family, as its own name table says (a cut of PT Sans Bold, renamed as its
// licence asks of a modified face).
constexpr const char* kBuiltInFaceFamily = "Kavix Display";

// The face's TrueType file; nothing in a build without it (the browser's).
std::optional<Resource> BuiltInFace();

}  // namespace assets
