// Files beside the executable, and playing the game's sounds from there.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/ports.h"

namespace assets {

// The folder of the running executable, from its real path, with a trailing '/'. The
// working directory and any symlink used to start it play no part.
std::string ExecutableFolder();

// folder followed by a relative name written with either separator: "Sound\2.wav" is
// folder + "Sound/2.wav".
std::string FileBeside(const std::string& folder, std::string_view relative);

// Starts the sound file beside the executable on sound; returns at once.
void PlaySound(tk::SoundOut& sound, const std::string& folder, std::string_view relative);

}  // namespace assets
