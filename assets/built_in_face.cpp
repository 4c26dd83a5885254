// The face of last resort among the compiled-in files (assets/fonts/KavixDisplay-Bold.ttf).
#include "assets/built_in_face.h"

namespace assets {

std::optional<Resource> BuiltInFace() { return FindResource("KAVIXDISPLAY-BOLD"); }

}  // namespace assets
