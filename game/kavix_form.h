// KavixForm: the playfield window with its 23 controls and 25 clocks, the game state and
// every handler of the game.
#pragma once

#include <cstdint>
#include <string>

#include "game/random.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/image.h"
#include "toolkit/speed_button.h"
#include "toolkit/timer.h"

// What the window needs from outside.
struct KavixPorts {
  tk::FontEngine& fonts;
  tk::CursorPort& cursors;
  tk::TooltipPort& tooltip;
  tk::SoundOut& sound;
  tk::Shell& shell;
  tk::Files& files;
  std::string exe_folder;  // the executable's folder, UTF-8, with its trailing separator
  std::uint64_t seed;      // for the form's random generator
};

class KavixForm : public tk::Form {
 public:
  static constexpr int kClientWidth = 585;
  static constexpr int kClientHeight = 503;

  // Builds the controls and clocks from the layout tables, then runs FormCreate.
  explicit KavixForm(const KavixPorts& ports);

  // Game state.
  std::int32_t HitCount = 0;
  std::int32_t TimeLeft = 0;
  std::int32_t Speed = 0;

  // Controls, in the order they are created.
  tk::SpeedButton* HIGSpeedButton1 = nullptr;  // targets 1 to 12
  tk::SpeedButton* HIGSpeedButton2 = nullptr;
  tk::SpeedButton* HIGSpeedButton3 = nullptr;
  tk::SpeedButton* HIGSpeedButton4 = nullptr;
  tk::SpeedButton* HIGSpeedButton5 = nullptr;
  tk::SpeedButton* HIGSpeedButton6 = nullptr;
  tk::SpeedButton* HIGSpeedButton7 = nullptr;
  tk::SpeedButton* HIGSpeedButton8 = nullptr;
  tk::SpeedButton* HIGSpeedButton9 = nullptr;
  tk::SpeedButton* HIGSpeedButton10 = nullptr;
  tk::SpeedButton* HIGSpeedButton11 = nullptr;
  tk::SpeedButton* HIGSpeedButton12 = nullptr;
  tk::Image* Image1 = nullptr;                     // title picture
  tk::SpeedButton* HIGSpeedButton19 = nullptr;  // credit strip
  tk::GroupBox* PDJXPGroupBox1 = nullptr;     // status bar
  tk::SpeedButton* HIGSpeedButton13 = nullptr;  // Start
  tk::SpeedButton* HIGSpeedButton14 = nullptr;  // badge for 10 hits
  tk::SpeedButton* HIGSpeedButton15 = nullptr;  // 20
  tk::SpeedButton* HIGSpeedButton16 = nullptr;  // 40
  tk::SpeedButton* HIGSpeedButton17 = nullptr;  // 50
  tk::SpeedButton* HIGSpeedButton18 = nullptr;  // 30
  tk::Edit* PDJXPEdit1 = nullptr;             // hits display
  tk::Edit* PDJXPEdit2 = nullptr;             // time display

  // Clocks.
  tk::Timer* Timer1 = nullptr;  // rise clocks of targets 1 to 12
  tk::Timer* Timer2 = nullptr;
  tk::Timer* Timer3 = nullptr;
  tk::Timer* Timer4 = nullptr;
  tk::Timer* Timer5 = nullptr;
  tk::Timer* Timer6 = nullptr;
  tk::Timer* Timer7 = nullptr;
  tk::Timer* Timer8 = nullptr;
  tk::Timer* Timer9 = nullptr;
  tk::Timer* Timer10 = nullptr;
  tk::Timer* Timer11 = nullptr;
  tk::Timer* Timer12 = nullptr;
  tk::Timer* Timer13 = nullptr;  // countdown
  tk::Timer* Timer14 = nullptr;  // award watch
  tk::Timer* Timer15 = nullptr;  // drift clocks of targets 1 to 5
  tk::Timer* Timer16 = nullptr;
  tk::Timer* Timer17 = nullptr;
  tk::Timer* Timer18 = nullptr;
  tk::Timer* Timer19 = nullptr;
  tk::Timer* Timer20 = nullptr;  // drift clocks of targets 8 to 12
  tk::Timer* Timer21 = nullptr;
  tk::Timer* Timer22 = nullptr;
  tk::Timer* Timer23 = nullptr;
  tk::Timer* Timer24 = nullptr;
  tk::Timer* Timer25 = nullptr;  // speed-up

  // Start-up and the credit strip (startup.cpp).
  void FormCreate();
  void HIGSpeedButton19Click();

  // Game control (game_control.cpp).
  void HIGSpeedButton13Click();
  void Timer13Timer();
  void Timer25Timer();

  // Rising targets (rising.cpp).
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Timer4Timer();
  void Timer5Timer();
  void Timer6Timer();
  void Timer7Timer();
  void Timer8Timer();
  void Timer9Timer();
  void Timer10Timer();
  void Timer11Timer();
  void Timer12Timer();

  // Hits and awards (hits.cpp).
  void HIGSpeedButton1Click();
  void HIGSpeedButton2Click();
  void HIGSpeedButton3Click();
  void HIGSpeedButton4Click();
  void HIGSpeedButton5Click();
  void HIGSpeedButton6Click();
  void HIGSpeedButton7Click();
  void HIGSpeedButton8Click();
  void HIGSpeedButton9Click();
  void HIGSpeedButton10Click();
  void HIGSpeedButton11Click();
  void HIGSpeedButton12Click();
  void Timer14Timer();

  // Drifting targets (drift.cpp).
  void Timer15Timer();
  void Timer16Timer();
  void Timer17Timer();
  void Timer18Timer();
  void Timer19Timer();
  void Timer20Timer();
  void Timer21Timer();
  void Timer22Timer();
  void Timer23Timer();
  void Timer24Timer();

 private:
  // Layout (layout.cpp).
  void CreateControls();
  void CreateClocks();

  // The bodies the like handlers share, each over one target's table row.
  void RiseTick(int target);
  void Hit(int target);
  void DriftTick(int target);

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

