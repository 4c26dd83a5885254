// What the Windows end-to-end tests share: the Windows build's folder, the prefix's wine
// server, Windows programs run to their end, and paths between Windows and Unix.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "harness/process.h"

namespace e2e {

// The Windows build's folder, with kavix.exe and Sound\ in it; the make step names it.
std::filesystem::path WindowsBuild();

// Ends the prefix's wine server and waits until it is gone: a server left from an earlier
// test keeps its desktop on that test's X server, which is gone, and would serve the game.
void EndWineServer();

// A Windows program (or wine's own, such as reg or cmd) run under wine on the display, to
// its end or for 60 s.
Finished Wine(const std::vector<std::string>& argv, const std::string& display);

// The Unix path of a Windows path in the prefix, and back.
std::filesystem::path UnixPath(const std::string& windows_path, const std::string& display);
std::string WindowsPath(const std::filesystem::path& unix_path, const std::string& display);

}  // namespace e2e
