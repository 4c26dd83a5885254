// KavixForm: the playfield window with its 23 controls and 25 clocks, the game state and
// every handler of the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/random.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/image.h"
#include "toolkit/ports.h"
#include "toolkit/speed_button.h"
#include "toolkit/timer.h"

class KavixForm : public tk::Form {
 public:
  static constexpr int kClientWidth = 585;
  static constexpr int kClientHeight = 503;
  static constexpr int kTargetCount = 12;
  static constexpr int kBadgeCount = 5;

  // Builds the controls and clocks from the layout tables, then runs OnCreate. The game's
  // files are found in exe_folder (UTF-8, with its trailing separator); seed starts the
  // form's random generator.
  KavixForm(const tk::Ports& ports, std::string exe_folder, std::uint64_t seed);

  // Game state.
  std::int32_t hit_count = 0;
  std::int32_t time_left = 0;  // seconds
  std::int32_t speed = 0;      // pixels a target climbs or steps sideways at a time

  // Controls. Per-target ones are indexed by the target's row: target n is row n - 1.
  std::array<tk::SpeedButton*, kTargetCount> targets{};
  tk::Image* title_picture = nullptr;
  tk::SpeedButton* credit_strip = nullptr;
  tk::GroupBox* status_bar = nullptr;
  tk::SpeedButton* start_button = nullptr;
  std::array<tk::SpeedButton*, kBadgeCount> badges{};  // for 10, 20, 30, 40 and 50 hits
  tk::Edit* hits_display = nullptr;
  tk::Edit* time_display = nullptr;

  // Clocks.
  std::array<tk::Timer*, kTargetCount> rise_clocks{};
  std::array<tk::Timer*, kTargetCount> drift_clocks{};  // nullptr for the targets that never drift
  tk::Timer* countdown = nullptr;
  tk::Timer* award_watch = nullptr;
  tk::Timer* speed_up = nullptr;

  // Start-up and the credit strip (startup.cpp).
  void OnCreate();
  void OnCreditClick();

  // Game control (game_control.cpp).
  void OnStartClick();
  void OnCountdownTick();
  void OnSpeedUpTick();

  // Rising targets (rising.cpp); target counts from 1.
  void OnRiseTick(int target);

  // Hits and awards (hits.cpp).
  void OnTargetClick(int target);
  void OnAwardWatchTick();

  // Drifting targets (drift.cpp).
  void OnDriftTick(int target);

 private:
  // Layout (layout.cpp).
  void CreateControls();
  void CreateClocks();

  void PlayGameSound(const char* relative);

  // Tells the clock which ticks change nothing in view, so that the loop need not wake
  // for them (drift.cpp, hits.cpp).
  void MarkUnseenDriftTicks();
  void MarkUnseenAwardTicks();

  tk::SoundOut& sound_;
  tk::Shell& shell_;
  tk::Files& files_;
  std::string exe_folder_;
  RandomGenerator random_;
};
