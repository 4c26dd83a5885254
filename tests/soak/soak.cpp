// A long-play soak of the headless game: hours of simulated play with random presses,
// releases, moves, double clicks, drags, keys, Start in the middle of games and long idle
// phases, the game's invariants checked after every beat, and the memory in use printed
// for every simulated hour. Exits 1 at the first broken invariant, naming the beat.
//   kavix_soak [--hours N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "game/kavix_form.h"
#include "game/targets.h"
#include "harness/null_font_engine.h"
#include "harness/null_ports.h"

namespace {

constexpr tk::Beat kBeatsPerHour = 64 * 3600;
constexpr int kGameSeconds = 50;

// Sounds are only ever the game's three files beside the executable.
struct CheckedSound : tk::SoundOut {
  void Play(const std::string& path) override {
    if (path != "./Sound/1.wav" && path != "./Sound/2.wav" && path != "./Sound/3.wav") bad = path;
    ++played;
  }
  std::string bad;
  long long played = 0;
};

struct Ports {
  kavix_test::NullFontEngine fonts;
  kavix_test::NullPorts nulls;
  CheckedSound sound;
};

long MemoryKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return -1;
}

class Soak {
 public:
  Soak(Ports& p, std::uint64_t seed)
      : form_(p.nulls.WithFonts(p.fonts).WithSound(p.sound), "./", seed), sound_(p.sound), rng_(seed) {}

  // Plays until beat end; false (with a message) at the first broken invariant.
  bool PlayTo(tk::Beat end) {
    while (form_.Now() < end) {
      Act();
      const tk::Beat beats = idle_ > 0 ? 1 : 1 + Draw(3);
      for (tk::Beat i = 0; i < beats && form_.Now() < end; ++i) {
        form_.AdvanceBy(1);
        if (form_.NeedsPaint()) form_.Paint();
        if (!Check()) return false;
        if (idle_ > 0) --idle_;
      }
    }
    return true;
  }

  const KavixForm& Form() const { return form_; }
  long long Hits() const { return expected_hits_; }
  long long Games() const { return games_; }

 private:
  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  tk::Point AnyPoint() { return {Draw(KavixForm::kClientWidth + 40) - 20, Draw(KavixForm::kClientHeight + 40) - 20}; }
  tk::Point Centre(const tk::Control& c) {
    const tk::Rect r = c.ScreenRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
  }
  // A point on a target in view, if any is; else anywhere.
  tk::Point Aim() {
    for (int tries = 0; tries < 12; ++tries) {
      const tk::SpeedButton& b = *form_.targets[Draw(12)];
      if (b.Showing() && b.Top() + b.Height() > 0 && b.Top() < KavixForm::kClientHeight) return Centre(b);
    }
    return AnyPoint();
  }

  void Down(tk::Point p) { form_.MouseDown(tk::MouseButton::Left, p); }
  // A release counts a hit when it ends a press on a target that is still shown, enabled
  // and under the pointer, and Start sets the count back to 0.
  void Up(tk::Point p) {
    const tk::Control* pressed = form_.Captured();
    const bool clicks = pressed != nullptr && pressed->ScreenRect().Contains(p) && pressed->Enabled() &&
                        pressed->Showing();
    form_.MouseUp(tk::MouseButton::Left, p);
    if (!clicks) return;
    if (pressed == form_.start_button) {
      expected_hits_ = 0;
      ++games_;
    }
    for (const tk::SpeedButton* target : form_.targets) expected_hits_ += pressed == target;
  }

  void Act() {
    if (idle_ > 0) return;
    if (held_) {  // a drag or a held press ends sooner or later
      const tk::Point p = Draw(2) ? Aim() : AnyPoint();
      form_.MouseMove(p);
      if (Draw(4) == 0) {
        Up(p);
        held_ = false;
      }
      return;
    }
    switch (Draw(20)) {
      case 0: case 1: case 2: case 3: case 4: case 5: {  // a click on a target
        const tk::Point p = Aim();
        form_.MouseMove(p);
        Down(p);
        Up(p);
        break;
      }
      case 6: case 7: {  // a double click
        const tk::Point p = Aim();
        for (int i = 0; i < 2; ++i) {
          Down(p);
          Up(p);
        }
        break;
      }
      case 8: case 9:  // a press held over beats, maybe dragged away
        Down(Draw(2) ? Aim() : AnyPoint());
        held_ = true;
        break;
      case 10: case 11: case 12:
        form_.MouseMove(AnyPoint());
        break;
      case 13:
        form_.MouseDown(tk::MouseButton::Right, AnyPoint());
        form_.MouseUp(tk::MouseButton::Right, AnyPoint());
        break;
      case 14:
        form_.KeyDown(Draw(2) ? tk::Key::Tab : tk::Key::Other, Draw(2) == 0);
        break;
      case 15:
        form_.MouseLeave();
        break;
      case 16: {  // Start, whatever state the game is in
        const tk::Point p = Centre(*form_.start_button);
        Down(p);
        Up(p);
        break;
      }
      case 17:  // a pause: seconds to ten minutes
        idle_ = 64 * (1 + Draw(Draw(8) == 0 ? 600 : 10));
        break;
      default:
        form_.SetActive(Draw(4) != 0);
        break;
    }
  }

  bool Fail(const char* what) {
    std::fprintf(stderr, "soak: beat %lld: %s (hits %d, expected %lld, time left %d, speed %d)\n",
                 static_cast<long long>(form_.Now()), what, form_.hit_count, expected_hits_, form_.time_left, form_.speed);
    return false;
  }

  bool Check() {
    const KavixForm& f = form_;
    if (!sound_.bad.empty()) return Fail(("a sound that is not one of the game's: " + sound_.bad).c_str());
    if (f.hit_count != expected_hits_) return Fail("the hit count is not the hits clicked");
    if (f.time_left < 0 || f.time_left > kGameSeconds) return Fail("time left out of 0..50");
    if (f.speed < 0) return Fail("speed below 0");
    const bool title = games_ == 0;
    const bool running = !title && f.time_left > 0;
    for (int t = 0; t < KavixForm::kTargetCount; ++t) {
      const TargetRow& row = kTargets[t];
      const tk::SpeedButton& b = *f.targets[t];
      const int deepest = std::max({row.start_depth_limit, row.respawn_depth_limit, row.bounds.top});
      if (b.Top() < 0 || b.Top() > deepest) return Fail("a target's Top out of its depths");
      const int w = f.Width();
      const bool left_ok = row.drift == Drift::kNone    ? b.Left() == row.bounds.left
                           : row.drift == Drift::kRight ? b.Left() >= -30 && b.Left() < w
                                                        : b.Left() > 0 && b.Left() <= w;
      if (!left_ok) return Fail("a target's Left out of its bounds");
      if (f.rise_clocks[t]->Enabled() != running) return Fail("a rise clock not as the game's state says");
      if (f.drift_clocks[t] && f.drift_clocks[t]->Enabled() != (title || running)) {
        return Fail("a drift clock not as the game's state says");
      }
      if (!title && b.Enabled() != running) return Fail("a target enabled after the game or disabled in it");
    }
    if (f.countdown->Enabled() != running) return Fail("the countdown not as the game's state says");
    if (f.award_watch->Enabled() != (title || running)) return Fail("the award watch not as the game's state says");
    if (!f.speed_up->Enabled()) return Fail("the speed-up clock stopped");
    if (f.title_picture->Visible() != title) return Fail("the title picture shown in a game or hidden before one");
    return true;
  }

  KavixForm form_;
  CheckedSound& sound_;
  std::mt19937_64 rng_;
  long long expected_hits_ = 0;
  long long games_ = 0;
  tk::Beat idle_ = 0;
  bool held_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  int hours = 1;
  std::uint64_t seed = 20261222;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--hours") == 0) hours = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  Ports ports;
  Soak soak(ports, seed);
  std::printf("soak: %d simulated hours, seed %llu\n", hours, static_cast<unsigned long long>(seed));
  for (int hour = 1; hour <= hours; ++hour) {
    if (!soak.PlayTo(hour * kBeatsPerHour)) return 1;
    std::printf("soak: hour %d: %lld games, %lld sounds, hits %d, memory %ld kB (peak %ld kB)\n", hour,
                soak.Games(), ports.sound.played, soak.Form().hit_count, MemoryKb("VmRSS:"), MemoryKb("VmHWM:"));
    std::fflush(stdout);
  }
  std::printf("soak: every invariant held after every beat\n");
  return 0;
}
