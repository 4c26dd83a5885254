// The real game under test: started on the private X server with sounds going to a file,
// its window found and its first frame awaited.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "harness/disk_recorder.h"
#include "harness/image.h"
#include "harness/process.h"
#include "harness/x_client.h"

namespace e2e {

// The build's executable and the folder it lies in (with Sound/ beside it).
std::filesystem::path BuiltGameFolder();
// The source tree (for the sound files the game is expected to play).
std::filesystem::path SourceFolder();

// Puts a copy of the executable into folder, and of Sound/ too when with_sounds.
void CopyGameInto(const std::filesystem::path& folder, bool with_sounds);

struct GameSetup {
  std::filesystem::path folder = BuiltGameFolder();  // holds the executable
  std::string executable = "kavix";                  // its file name in folder
  int executable_fd = -1;                            // or started through this descriptor of it
  std::vector<std::string> launcher;                 // started through this (say, wine)
  std::filesystem::path work_dir;                    // where it starts ("" = the tests' own)
  std::filesystem::path audio_file;                  // SDL's disk audio output
  std::filesystem::path log_file;                    // its stdout and stderr
  std::string path_prefix;                           // folders put first on its PATH
  std::map<std::string, std::string> env;            // further variables (KAVIX_SCALE ...)
  int scale = 1;                                     // the factor its window is expected at
};

class RunningGame {
 public:
  // Starts the game and waits until its window shows the title picture; throws if not.
  RunningGame(const std::string& display, XClient& x, const GameSetup& setup);

  XWindow Window() const { return window_; }
  pid_t Pid() const { return process_.Pid(); }
  bool Running() const { return process_.Running(); }
  // The client area as the screen shows it, blown up by the game's factor.
  Image Shot() { return x_.Capture(window_); }
  // The same in design pixels: the top-left pixel of every square.
  Image DesignShot() { return Reduce(Shot(), setup_.scale); }
  // The pointer onto design pixel (x, y): the last pixel of its square, which only a
  // game that divides its mouse positions down (and does not round them) takes as (x, y).
  void MoveTo(int x, int y);
  void Click(int x, int y);
  // Waits for the game to end by itself; true (and its wait status) if it did in time.
  bool WaitForEnd(std::chrono::milliseconds timeout, int* status) { return process_.WaitForEnd(timeout, status); }
  void Stop();      // SIGSTOP
  void Continue();  // SIGCONT
  std::string Log() const;
  // What records the sound device's output (null when it goes nowhere).
  DiskAudioRecorder* Audio() { return audio_.get(); }

 private:
  bool WaitForPointerInput();

  XClient& x_;
  GameSetup setup_;
  std::unique_ptr<DiskAudioRecorder> audio_;  // outlives the game, which writes to it
  ChildProcess process_;
  XWindow window_ = 0;
};

}  // namespace e2e
