// The game window built headless for tests: recording ports, a fixed seed, and a fresh
// folder standing in for the executable's folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/kavix_form.h"
#include "game/targets.h"
#include "platform/disk_files.h"
#include "tests/support/fonts.h"
#include "tests/support/recording_ports.h"
#include "harness/temp_folder.h"

namespace kavix_test {

// The drift clocks of the targets that drift, in the targets' order.
inline std::vector<tk::Timer*> DriftClocks(const KavixForm& form) {
  std::vector<tk::Timer*> clocks;
  for (tk::Timer* clock : form.drift_clocks) {
    if (clock) clocks.push_back(clock);
  }
  return clocks;
}

inline const char* const kTimeText = "Время :  ";
inline const char* const kHitsText = "Попадания:  ";

// The Start button's middle, in the playfield: the status bar starts at row 456.
inline constexpr tk::Point kStartButtonCentre{528 + 24, 456 + 24};

class GameTest : public ::testing::Test {
 protected:
  // Builds the window (creation is beat 0 of its clock); tests that need a marker file
  // or a refusing cursor port set them up first.
  KavixForm& Build(std::uint64_t seed = 1) {
    form_ = std::make_unique<KavixForm>(Ports(), folder.WithSlash(), seed);
    return *form_;
  }
  tk::Ports Ports() { return {Fonts(), cursors, tooltip, sound, shell, files}; }
  KavixForm& Form() { return form_ ? *form_ : Build(); }

  tk::SpeedButton& Target(int n) { return *Form().targets[n - 1]; }
  tk::Timer& RiseClock(int n) { return *Form().rise_clocks[n - 1]; }

  void Click(tk::Point p) {
    Form().MouseDown(tk::MouseButton::Left, p);
    Form().MouseUp(tk::MouseButton::Left, p);
  }
  void ClickStart() { Click(kStartButtonCentre); }
  // The middle of target n where it stands now.
  tk::Point TargetCentre(int n) { return {Target(n).Left() + 16, Target(n).Top() + 16}; }

  // Puts every target far below the playfield, out of every click's way.
  void SendTargetsDown() {
    for (int n = 1; n <= 12; ++n) Target(n).SetTop(5000);
  }

  std::string Beside(const std::string& relative) const { return folder.WithSlash() + relative; }

  TempFolder folder;
  RecordingSound sound;
  RecordingShell shell;
  RecordingCursors cursors;
  RecordingTooltip tooltip;
  platform::DiskFiles files;  // over the test's own folder

 private:
  std::unique_ptr<KavixForm> form_;
};

}  // namespace kavix_test
