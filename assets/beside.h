// Files beside the executable, and playing the game's sounds from there.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/ports.h"

namespace assets {

// folder (with its trailing separator, as the platform gives it) followed by a relative
// name written with either separator, each turned into the folder's own: "Sound\2.wav"
// is folder + "Sound/2.wav" under "/games/kavix/", and stays "Sound\2.wav" under
// "C:\Games\Kavix\".
std::string FileBeside(const std::string& folder, std::string_view relative);

// Starts the sound file beside the executable on sound; returns at once.
void PlaySound(tk::SoundOut& sound, const std::string& folder, std::string_view relative);

}  // namespace assets
