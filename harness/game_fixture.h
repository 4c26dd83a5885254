// The fixture of every end-to-end test: a private X server, our connection to it, a
// temporary folder, and the game started on demand.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "harness/game.h"
#include "harness/temp_dir.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"

namespace e2e {

class GameFixture : public ::testing::Test {
 protected:
  // Starts the game; its sound and output go to files in the temporary folder unless
  // setup names others.
  RunningGame& Launch(GameSetup setup = {}) {
    if (setup.audio_file.empty()) setup.audio_file = temp_ / "audio.raw";
    if (setup.log_file.empty()) setup.log_file = temp_ / "game.log";
    game_ = std::make_unique<RunningGame>(xvfb_.Display(), x_, setup);
    return *game_;
  }

  void TearDown() override {
    if (game_ != nullptr && HasFailure()) std::cout << "The game's output:\n" << game_->Log() << "\n";
    game_.reset();
  }

  PrivateXvfb xvfb_;
  XClient x_{xvfb_.Display()};
  TempDir temp_;
  std::unique_ptr<RunningGame> game_;
};

}  // namespace e2e
