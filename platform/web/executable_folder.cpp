// The executable's folder in the browser: the page's own folder, which is the root of the
// build's file system. The page mirrors the marker file there before the game starts,
// and sound paths under it are fetched beside the page.
#include "platform/executable_folder.h"

namespace platform {

std::string ExecutableFolder() { return "/"; }

}  // namespace platform
