// The window's designed layout: the control table and the clock table, and building both.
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
  std::variant<ButtonSlot, ImageSlot, GroupBoxSlot, EditSlot> slot;
  Parent parent;
  tk::Rect bounds;  // within the parent
  bool visible;
  const char* picture;  // resource name, or nullptr
  Settings settings;
  Handler on_click;  // nullptr: none
};

// In creation order, after the twelve targets of the target table: later rows lie over
// earlier ones.
const ControlRow kControls[] = {
    {&KavixForm::Image1, Parent::kWindow, {0, 0, 585, 457}, true, "TITLE", kBorderless, nullptr},
    {&KavixForm::HIGSpeedButton19, Parent::kWindow, kCreditStripBounds, true, nullptr, kFramed, &KavixForm::HIGSpeedButton19Click},
    {&KavixForm::PDJXPGroupBox1, Parent::kWindow, {0, 456, 585, 49}, true, nullptr, kBorderless, nullptr},
    {&KavixForm::HIGSpeedButton13, Parent::kStatusBar, {528, 0, 48, 48}, true, "START", kStartButton, &KavixForm::HIGSpeedButton13Click},
    {&KavixForm::HIGSpeedButton14, Parent::kStatusBar, {480, 0, 32, 32}, false, "BALLOONS", kBorderless, nullptr},
    {&KavixForm::HIGSpeedButton15, Parent::kStatusBar, {440, 0, 32, 32}, false, "GIFT", kBorderless, nullptr},
    {&KavixForm::HIGSpeedButton16, Parent::kStatusBar, {360, 0, 32, 32}, false, "TORCH", kBorderless, nullptr},
    {&KavixForm::HIGSpeedButton17, Parent::kStatusBar, {320, 0, 32, 32}, false, "CUP", kBorderless, nullptr},
    {&KavixForm::HIGSpeedButton18, Parent::kStatusBar, {400, 0, 32, 32}, false, "BOW", kBorderless, nullptr},
    {&KavixForm::PDJXPEdit1, Parent::kStatusBar, {8, 16, 97, 22}, true, nullptr, kFirstDisplay, nullptr},
    {&KavixForm::PDJXPEdit2, Parent::kStatusBar, {120, 16, 97, 22}, true, nullptr, kSecondDisplay, nullptr},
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
    {Clocks::kOne, &KavixForm::Timer13, 1000, false, &KavixForm::Timer13Timer},
    {Clocks::kOne, &KavixForm::Timer14, 100, true, &KavixForm::Timer14Timer},
    {Clocks::kTargetsDrift, nullptr, kDriftIntervalMs, true, nullptr},
    {Clocks::kOne, &KavixForm::Timer25, 10000, true, &KavixForm::Timer25Timer},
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

template <class T>
void Create(KavixForm& form, T* KavixForm::*slot, const ControlRow& row) {
  tk::Control* parent = row.parent == Parent::kStatusBar ? form.PDJXPGroupBox1 : nullptr;
  T* control = form.Add<T>(parent, row.bounds);
  form.*slot = control;
  Configure(form, *control, row);
  control->SetCursor(row.settings.cursor);
  if (row.settings.hint) {
    control->Hint = row.settings.hint;
    control->ShowHint = true;
  }
  control->SetVisible(row.visible);
}

}  // namespace

void KavixForm::CreateControls() {
  for (const TargetRow& target : kTargets) {
    const ControlRow row{target.button, Parent::kWindow, target.bounds, true, target.picture, kBorderless, target.on_click};
    Create(*this, target.button, row);
  }
  for (const ControlRow& row : kControls) {
    std::visit([&](auto slot) { Create(*this, slot, row); }, row.slot);
  }
}

void KavixForm::CreateClocks() {
  const auto add = [this](TargetClock clock, const ClockRow& row, Handler on_timer) {
    this->*clock = AddTimer(row.interval_ms, row.enabled, [this, on_timer] { (this->*on_timer)(); });
  };
  for (const ClockRow& row : kClocks) {
    switch (row.clocks) {
      case Clocks::kOne: add(row.clock, row, row.on_timer); break;
      case Clocks::kTargetsRise:
        for (const TargetRow& target : kTargets) add(target.rise_clock, row, target.on_rise);
        break;
      case Clocks::kTargetsDrift:
        for (const TargetRow& target : kTargets) {
          if (target.drift_clock) add(target.drift_clock, row, target.on_drift);
        }
        break;
    }
  }
}
