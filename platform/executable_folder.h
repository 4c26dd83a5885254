// The folder of the running executable, one implementation per platform: the game's
// files beside it (the sounds, the marker file) are found from here.
#pragma once

#include <string>

namespace platform {

// The folder of the running executable, from its real path, as UTF-8 and with the
// platform's trailing separator. The working directory and any link the program was
// started through play no part. Empty when the system cannot say.
std::string ExecutableFolder();

}  // namespace platform
