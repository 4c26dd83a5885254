// Files beside the executable: the game's relative names as paths there.
#pragma once

#include <string>
#include <string_view>

namespace assets {

// folder (with its trailing separator, as the platform gives it) followed by a relative
// name written with either separator, each turned into the folder's own: "Sound\2.wav"
// is folder + "Sound/2.wav" under "/games/kavix/", and stays "Sound\2.wav" under
// "C:\Games\Kavix\". Where the folder is not known (empty), the empty path, which
// names no file anywhere: a relative name alone would be looked up in the working
// directory, which is no place of the game's. The built-in defaults apply instead.
std::string FileBeside(const std::string& folder, std::string_view relative);

}  // namespace assets
