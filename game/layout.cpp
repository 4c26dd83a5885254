// The window's designed layout: the control table and the clock table, and building both.
#include <type_traits>
#include <variant>

#include "assets/pictures.h"
#include "game/credits.h"
#include "game/kavix_form.h"
#include "game/targets.h"
#include "toolkit/colors.h"

namespace {

using ButtonSlot = tk::SpeedButton* KavixForm::*;
using ImageSlot = tk::Image* KavixForm::*;
using GroupBoxSlot = tk::GroupBox* KavixForm::*;
using EditSlot = tk::Edit* KavixForm::*;
using Handler = void (KavixForm::*)();
// The badge for the milestone of this index in the badges array.
struct BadgeSlot {
  int milestone;
};
// The target of this row.
struct TargetSlot {
  int row;
};

enum class Parent { kWindow, kStatusBar };

// The settings a row gives beyond bounds, visibility and picture; unused ones stay default.
struct Settings {
  tk::ButtonStyle flat_style = tk::ButtonStyle::Borderless;
  tk::CursorId cursor = tk::crDefault;
  const char* hint = nullptr;  // shown as a tooltip when set
  int tab_order = 0;
};

constexpr Settings kBorderless{};
constexpr Settings kFramed{tk::ButtonStyle::Standard};
constexpr Settings kStartButton{tk::ButtonStyle::Borderless, tk::crHandPoint, "Старт"};
constexpr Settings kFirstDisplay{tk::ButtonStyle::Borderless, tk::crHandPoint, nullptr, 0};
constexpr Settings kSecondDisplay{tk::ButtonStyle::Borderless, tk::crHandPoint, nullptr, 1};

const tk::FontSpec kDisplayFont{"Comic Sans MS", 11, true};

struct ControlRow {
  std::variant<ButtonSlot, BadgeSlot, TargetSlot, ImageSlot, GroupBoxSlot, EditSlot> slot;
  Parent parent;
  tk::Rect bounds;  // within the parent
  bool visible;
  const char* picture;  // resource name, or nullptr
  Settings settings;
  Handler on_click;  // nullptr: none
};

// In creation order, after the twelve targets of the target table: later rows lie over
// earlier ones. The badges stand leftwards from the Start button in milestone order, but
// are made in the order the window has always made them: the badge for 30 hits came last,
// after the one for 50, hence milestones 0, 1, 3, 4, 2. Badges never overlap, so the
// order shows on no screen; it keeps the status bar's children (painted, hit-tested) in
// the window's own order.
const ControlRow kControls[] = {
    {&KavixForm::title_picture, Parent::kWindow, {0, 0, 585, 457}, true, "TITLE", kBorderless, nullptr},
    {&KavixForm::credit_strip, Parent::kWindow, kCreditStripBounds, true, nullptr, kFramed, &KavixForm::OnCreditClick},
    {&KavixForm::status_bar, Parent::kWindow, {0, 456, 585, 49}, true, nullptr, kBorderless, nullptr},
    {&KavixForm::start_button, Parent::kStatusBar, {528, 0, 48, 48}, true, "START", kStartButton, &KavixForm::OnStartClick},
    {BadgeSlot{0}, Parent::kStatusBar, {480, 0, 32, 32}, false, "BALLOONS", kBorderless, nullptr},
    {BadgeSlot{1}, Parent::kStatusBar, {440, 0, 32, 32}, false, "GIFT", kBorderless, nullptr},
    {BadgeSlot{3}, Parent::kStatusBar, {360, 0, 32, 32}, false, "TORCH", kBorderless, nullptr},
    {BadgeSlot{4}, Parent::kStatusBar, {320, 0, 32, 32}, false, "CUP", kBorderless, nullptr},
    {BadgeSlot{2}, Parent::kStatusBar, {400, 0, 32, 32}, false, "BOW", kBorderless, nullptr},
    {&KavixForm::hits_display, Parent::kStatusBar, {8, 16, 97, 22}, true, nullptr, kFirstDisplay, nullptr},
    {&KavixForm::time_display, Parent::kStatusBar, {120, 16, 97, 22}, true, nullptr, kSecondDisplay, nullptr},
};

// A row is one clock, or one clock for each target, taken from the target table.
enum class Clocks { kOne, kTargetsRise, kTargetsDrift };

struct ClockRow {
  Clocks clocks;
  tk::Timer* KavixForm::*clock;  // for a row of one
  int interval_ms;
  bool enabled;
  Handler on_timer;  // for a row of one
};

// In creation order, which is the order the enabled ones start counting in.
const ClockRow kClocks[] = {
    {Clocks::kTargetsRise, nullptr, kRiseIntervalMs, false, nullptr},
    {Clocks::kOne, &KavixForm::countdown, 1000, false, &KavixForm::OnCountdownTick},
    {Clocks::kOne, &KavixForm::award_watch, 100, true, &KavixForm::OnAwardWatchTick},
    {Clocks::kTargetsDrift, nullptr, kDriftIntervalMs, true, nullptr},
    {Clocks::kOne, &KavixForm::speed_up, 10000, true, &KavixForm::OnSpeedUpTick},
};

// A picture the build did not provide leaves its control blank rather than stopping the game.
tk::Bitmap BitmapOrBlank(const char* name) {
  if (name == nullptr) return {};
  return assets::LoadBitmapResource(name).value_or(tk::Bitmap{});
}

// What each kind of control takes from its row beyond bounds, visibility and cursor.
void Configure(KavixForm& form, tk::SpeedButton& button, const ControlRow& row) {
  button.SetFlatStyle(row.settings.flat_style);
  button.SetGlyph(BitmapOrBlank(row.picture));
  if (row.on_click) button.OnClick = [&form, click = row.on_click] { (form.*click)(); };
}

void Configure(KavixForm&, tk::Image& image, const ControlRow& row) {
  if (row.picture) image.SetPicture(assets::LoadJpegResource(row.picture).value_or(tk::Bitmap{}));
}

void Configure(KavixForm&, tk::GroupBox& box, const ControlRow&) { box.SetFillColor(tk::clBlack); }

void Configure(KavixForm&, tk::Edit& edit, const ControlRow& row) {
  edit.SetFont(kDisplayFont);
  edit.SetFontColor(tk::clRed);
  edit.SetFillColor(tk::clBlack);
  edit.TabOrder = row.settings.tab_order;
}

// Where a row's control is kept in the form.
template <class T>
T*& Slot(KavixForm& form, T* KavixForm::*slot) {
  return form.*slot;
}
tk::SpeedButton*& Slot(KavixForm& form, BadgeSlot badge) { return form.badges[badge.milestone]; }
tk::SpeedButton*& Slot(KavixForm& form, TargetSlot target) { return form.targets[target.row]; }

template <class SlotKind>
void Create(KavixForm& form, SlotKind slot, const ControlRow& row) {
  auto& kept = Slot(form, slot);
  using T = std::remove_pointer_t<std::remove_reference_t<decltype(kept)>>;
  tk::Control* parent = row.parent == Parent::kStatusBar ? form.status_bar : nullptr;
  T* control = form.Add<T>(parent, row.bounds);
  kept = control;
  Configure(form, *control, row);
  control->SetCursor(row.settings.cursor);
  if (row.settings.hint) {
    control->Hint = row.settings.hint;
    control->ShowHint = true;
  }
  control->SetVisible(row.visible);
}

}  // namespace

// A target's click, rise and drift all go to one handler each, told which target.
void KavixForm::CreateControls() {
  for (int t = 0; t < kTargetCount; ++t) {
    const TargetRow& target = kTargets[t];
    Create(*this, TargetSlot{t}, ControlRow{TargetSlot{t}, Parent::kWindow, target.bounds, true, target.picture, kBorderless, nullptr});
    targets[t]->OnClick = [this, t] { OnTargetClick(t + 1); };
  }
  for (const ControlRow& row : kControls) {
    std::visit([&](auto slot) { Create(*this, slot, row); }, row.slot);
  }
}

void KavixForm::CreateClocks() {
  for (const ClockRow& row : kClocks) {
    switch (row.clocks) {
      case Clocks::kOne:
        this->*row.clock = AddTimer(row.interval_ms, row.enabled, [this, on_timer = row.on_timer] { (this->*on_timer)(); });
        break;
      case Clocks::kTargetsRise:
        for (int t = 0; t < kTargetCount; ++t) {
          rise_clocks[t] = AddTimer(row.interval_ms, row.enabled, [this, t] { OnRiseTick(t + 1); });
        }
        break;
      case Clocks::kTargetsDrift:
        for (int t = 0; t < kTargetCount; ++t) {
          if (kTargets[t].drift == Drift::kNone) continue;
          drift_clocks[t] = AddTimer(row.interval_ms, row.enabled, [this, t] { OnDriftTick(t + 1); });
        }
        break;
    }
  }
}
