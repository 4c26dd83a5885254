// What the Windows end-to-end tests share, through wine's own programs.
#include "tests/e2e_windows/wine.h"

#include <cstdlib>

#include "harness/wait.h"

namespace e2e {

// With the variable unset the path comes back empty, so callers test empty() before they join a
// file name to it.
std::filesystem::path WindowsBuild() {
  const char* folder = std::getenv("KAVIX_WINDOWS_BUILD");
  return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

void EndWineServer() {
  // The order matters: -k tells the server to end, then -w waits until it has. Each run gets its
  // own 30-second limit.
  for (const char* flag : {"-k", "-w"}) {
    SpawnOptions options;
    options.argv = {"wineserver", flag};
    WaitForExit(Spawn(options), seconds(30));
  }
}

Finished Wine(const std::vector<std::string>& argv, const std::string& display) {
  // The program and its arguments follow as separate words: {"reg", "query"} runs as wine reg
  // query.
  std::vector<std::string> command = {"wine"};
  command.insert(command.end(), argv.begin(), argv.end());
  return RunToEnd(command, {{"DISPLAY", display}}, 60000);
}

namespace {

// What winepath printed, without its line end.
std::string Line(const Finished& run) {
  // Works on a copy and strips only from the end, so "Z:\tmp\r\n" becomes "Z:\tmp"; empty output
  // stays empty.
  std::string line = run.out;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

std::filesystem::path UnixPath(const std::string& windows_path, const std::string& display) {
  return Line(RunToEnd({"winepath", "-u", windows_path}, {{"DISPLAY", display}}, 60000));
}

std::string WindowsPath(const std::filesystem::path& unix_path, const std::string& display) {
  return Line(RunToEnd({"winepath", "-w", unix_path.string()}, {{"DISPLAY", display}}, 60000));
}

}  // namespace e2e
