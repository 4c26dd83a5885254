// The game window built headless for tests: recording ports, a fixed seed, and a fresh
// folder standing in for the executable's folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/form1.h"
#include "tests/support/fonts.h"
#include "tests/support/recording_ports.h"

namespace kavix_test {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavix-game-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string WithSlash() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// The targets' button members, target n at [n - 1].
inline constexpr tk::THIGSpeedButton* TForm1::*kTargetButtons[12] = {
    &TForm1::HIGSpeedButton1, &TForm1::HIGSpeedButton2,  &TForm1::HIGSpeedButton3,
    &TForm1::HIGSpeedButton4, &TForm1::HIGSpeedButton5,  &TForm1::HIGSpeedButton6,
    &TForm1::HIGSpeedButton7, &TForm1::HIGSpeedButton8,  &TForm1::HIGSpeedButton9,
    &TForm1::HIGSpeedButton10, &TForm1::HIGSpeedButton11, &TForm1::HIGSpeedButton12,
};
inline constexpr tk::TTimer* TForm1::*kRiseClocks[12] = {
    &TForm1::Timer1, &TForm1::Timer2, &TForm1::Timer3, &TForm1::Timer4,  &TForm1::Timer5,  &TForm1::Timer6,
    &TForm1::Timer7, &TForm1::Timer8, &TForm1::Timer9, &TForm1::Timer10, &TForm1::Timer11, &TForm1::Timer12,
};
inline constexpr tk::TTimer* TForm1::*kDriftClocks[10] = {
    &TForm1::Timer15, &TForm1::Timer16, &TForm1::Timer17, &TForm1::Timer18, &TForm1::Timer19,
    &TForm1::Timer20, &TForm1::Timer21, &TForm1::Timer22, &TForm1::Timer23, &TForm1::Timer24,
};

inline const char* const kTimeText = "Время :  ";
inline const char* const kHitsText = "Попадания:  ";

// The Start button's middle, in the playfield: the status bar starts at row 456.
inline constexpr tk::Point kStartButtonCentre{528 + 24, 456 + 24};

class GameTest : public ::testing::Test {
 protected:
  // Builds the window (creation is beat 0 of its clock); tests that need a marker file
  // or a refusing cursor port set them up first.
  TForm1& Build(std::uint64_t seed = 1) {
    form_ = std::make_unique<TForm1>(TForm1Ports{Fonts(), cursors, sound, shell, folder.WithSlash(), seed});
    return *form_;
  }
  TForm1& Form() { return form_ ? *form_ : Build(); }

  tk::THIGSpeedButton& Target(int n) { return *(Form().*kTargetButtons[n - 1]); }
  tk::TTimer& RiseClock(int n) { return *(Form().*kRiseClocks[n - 1]); }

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

 private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace kavix_test
