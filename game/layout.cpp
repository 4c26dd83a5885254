// The window's designed layout: the control table and the clock table, and building both.
#include <variant>

#include "assets/pictures.h"
#include "game/credits.h"
#include "game/form1.h"
#include "game/targets.h"
#include "toolkit/colors.h"

namespace {

using ButtonSlot = tk::THIGSpeedButton* TForm1::*;
using ImageSlot = tk::TImage* TForm1::*;
using GroupBoxSlot = tk::TPDJXPGroupBox* TForm1::*;
using EditSlot = tk::TPDJXPEdit* TForm1::*;
using Handler = void (TForm1::*)();

enum class Parent { kWindow, kStatusBar };

// The settings a row gives beyond bounds, visibility and picture; unused ones stay default.
struct Settings {
  tk::TButtonFlatStyle flat_style = tk::bfsBorderless;
  tk::TCursor cursor = tk::crDefault;
  const char* hint = nullptr;  // shown as a tooltip when set
  int tab_order = 0;
};

constexpr Settings kBorderless{};
constexpr Settings kFramed{tk::bfsStandard};
constexpr Settings kStartButton{tk::bfsBorderless, tk::crHandPoint, "Старт"};
constexpr Settings kFirstDisplay{tk::bfsBorderless, tk::crHandPoint, nullptr, 0};
constexpr Settings kSecondDisplay{tk::bfsBorderless, tk::crHandPoint, nullptr, 1};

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
    {&TForm1::Image1, Parent::kWindow, {0, 0, 585, 457}, true, "TITLE", kBorderless, nullptr},
    {&TForm1::HIGSpeedButton19, Parent::kWindow, kCreditStripBounds, true, nullptr, kFramed, &TForm1::HIGSpeedButton19Click},
    {&TForm1::PDJXPGroupBox1, Parent::kWindow, {0, 456, 585, 49}, true, nullptr, kBorderless, nullptr},
    {&TForm1::HIGSpeedButton13, Parent::kStatusBar, {528, 0, 48, 48}, true, "START", kStartButton, &TForm1::HIGSpeedButton13Click},
    {&TForm1::HIGSpeedButton14, Parent::kStatusBar, {480, 0, 32, 32}, false, "BALLOONS", kBorderless, nullptr},
    {&TForm1::HIGSpeedButton15, Parent::kStatusBar, {440, 0, 32, 32}, false, "GIFT", kBorderless, nullptr},
    {&TForm1::HIGSpeedButton16, Parent::kStatusBar, {360, 0, 32, 32}, false, "TORCH", kBorderless, nullptr},
    {&TForm1::HIGSpeedButton17, Parent::kStatusBar, {320, 0, 32, 32}, false, "CUP", kBorderless, nullptr},
    {&TForm1::HIGSpeedButton18, Parent::kStatusBar, {400, 0, 32, 32}, false, "BOW", kBorderless, nullptr},
    {&TForm1::PDJXPEdit1, Parent::kStatusBar, {8, 16, 97, 22}, true, nullptr, kFirstDisplay, nullptr},
    {&TForm1::PDJXPEdit2, Parent::kStatusBar, {120, 16, 97, 22}, true, nullptr, kSecondDisplay, nullptr},
};

// A row is one clock, or one clock for each target, taken from the target table.
enum class Clocks { kOne, kTargetsRise, kTargetsDrift };

struct ClockRow {
  Clocks clocks;
  tk::TTimer* TForm1::*clock;  // for a row of one
  int interval_ms;
  bool enabled;
  Handler on_timer;  // for a row of one
};

// In creation order, which is the order the enabled ones start counting in.
const ClockRow kClocks[] = {
    {Clocks::kTargetsRise, nullptr, kRiseIntervalMs, false, nullptr},
    {Clocks::kOne, &TForm1::Timer13, 1000, false, &TForm1::Timer13Timer},
    {Clocks::kOne, &TForm1::Timer14, 100, true, &TForm1::Timer14Timer},
    {Clocks::kTargetsDrift, nullptr, kDriftIntervalMs, true, nullptr},
    {Clocks::kOne, &TForm1::Timer25, 10000, true, &TForm1::Timer25Timer},
};

// A picture the build did not provide leaves its control blank rather than stopping the game.
tk::TBitmap BitmapOrBlank(const char* name) {
  if (name == nullptr) return {};
  return assets::LoadBitmapResource(name).value_or(tk::TBitmap{});
}

// What each kind of control takes from its row beyond bounds, visibility and cursor.
void Configure(TForm1& form, tk::THIGSpeedButton& button, const ControlRow& row) {
  button.SetFlatStyle(row.settings.flat_style);
  button.SetGlyph(BitmapOrBlank(row.picture));
  if (row.on_click) button.OnClick = [&form, click = row.on_click] { (form.*click)(); };
}

void Configure(TForm1&, tk::TImage& image, const ControlRow& row) {
  if (row.picture) image.SetPicture(assets::LoadJpegResource(row.picture).value_or(tk::TBitmap{}));
}

void Configure(TForm1&, tk::TPDJXPGroupBox& box, const ControlRow&) { box.SetFillColor(tk::clBlack); }

void Configure(TForm1&, tk::TPDJXPEdit& edit, const ControlRow& row) {
  edit.SetFont(kDisplayFont);
  edit.SetFontColor(tk::clRed);
  edit.SetFillColor(tk::clBlack);
  edit.TabOrder = row.settings.tab_order;
}

template <class T>
void Create(TForm1& form, T* TForm1::*slot, const ControlRow& row) {
  tk::TControl* parent = row.parent == Parent::kStatusBar ? form.PDJXPGroupBox1 : nullptr;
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

void TForm1::CreateControls() {
  for (const TargetRow& target : kTargets) {
    const ControlRow row{target.button, Parent::kWindow, target.bounds, true, target.picture, kBorderless, target.on_click};
    Create(*this, target.button, row);
  }
  for (const ControlRow& row : kControls) {
    std::visit([&](auto slot) { Create(*this, slot, row); }, row.slot);
  }
}

void TForm1::CreateClocks() {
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
