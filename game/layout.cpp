// The window's designed layout: the control table and the clock table, and building both.
#include <variant>

#include "assets/pictures.h"
#include "game/form1.h"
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

// In creation order: later rows lie over earlier ones.
const ControlRow kControls[] = {
    {&TForm1::HIGSpeedButton1, Parent::kWindow, {24, 528, 32, 32}, true, "TARGET1", kBorderless, &TForm1::HIGSpeedButton1Click},
    {&TForm1::HIGSpeedButton2, Parent::kWindow, {80, 520, 32, 32}, true, "TARGET2", kBorderless, &TForm1::HIGSpeedButton2Click},
    {&TForm1::HIGSpeedButton3, Parent::kWindow, {120, 520, 32, 32}, true, "TARGET3", kBorderless, &TForm1::HIGSpeedButton3Click},
    {&TForm1::HIGSpeedButton4, Parent::kWindow, {152, 520, 32, 32}, true, "TARGET4", kBorderless, &TForm1::HIGSpeedButton4Click},
    {&TForm1::HIGSpeedButton5, Parent::kWindow, {200, 520, 32, 32}, true, "TARGET5", kBorderless, &TForm1::HIGSpeedButton5Click},
    {&TForm1::HIGSpeedButton6, Parent::kWindow, {248, 520, 32, 32}, true, "TARGET6", kBorderless, &TForm1::HIGSpeedButton6Click},
    {&TForm1::HIGSpeedButton7, Parent::kWindow, {296, 520, 32, 32}, true, "TARGET7", kBorderless, &TForm1::HIGSpeedButton7Click},
    {&TForm1::HIGSpeedButton8, Parent::kWindow, {336, 520, 32, 32}, true, "TARGET8", kBorderless, &TForm1::HIGSpeedButton8Click},
    {&TForm1::HIGSpeedButton9, Parent::kWindow, {376, 528, 32, 32}, true, "TARGET9", kBorderless, &TForm1::HIGSpeedButton9Click},
    {&TForm1::HIGSpeedButton10, Parent::kWindow, {424, 528, 32, 32}, true, "TARGET10", kBorderless, &TForm1::HIGSpeedButton10Click},
    {&TForm1::HIGSpeedButton11, Parent::kWindow, {480, 528, 32, 32}, true, "TARGET11", kBorderless, &TForm1::HIGSpeedButton11Click},
    {&TForm1::HIGSpeedButton12, Parent::kWindow, {528, 528, 32, 32}, true, "TARGET12", kBorderless, &TForm1::HIGSpeedButton12Click},
    {&TForm1::Image1, Parent::kWindow, {0, 0, 585, 457}, true, "TITLE", kBorderless, nullptr},
    {&TForm1::HIGSpeedButton19, Parent::kWindow, {8, 416, 343, 38}, true, nullptr, kFramed, &TForm1::HIGSpeedButton19Click},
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

struct ClockRow {
  tk::TTimer* TForm1::*clock;
  int interval_ms;
  bool enabled;
  Handler on_timer;
};

const ClockRow kClocks[] = {
    {&TForm1::Timer1, 15, false, &TForm1::Timer1Timer},
    {&TForm1::Timer2, 15, false, &TForm1::Timer2Timer},
    {&TForm1::Timer3, 15, false, &TForm1::Timer3Timer},
    {&TForm1::Timer4, 15, false, &TForm1::Timer4Timer},
    {&TForm1::Timer5, 15, false, &TForm1::Timer5Timer},
    {&TForm1::Timer6, 15, false, &TForm1::Timer6Timer},
    {&TForm1::Timer7, 15, false, &TForm1::Timer7Timer},
    {&TForm1::Timer8, 15, false, &TForm1::Timer8Timer},
    {&TForm1::Timer9, 15, false, &TForm1::Timer9Timer},
    {&TForm1::Timer10, 15, false, &TForm1::Timer10Timer},
    {&TForm1::Timer11, 15, false, &TForm1::Timer11Timer},
    {&TForm1::Timer12, 15, false, &TForm1::Timer12Timer},
    {&TForm1::Timer13, 1000, false, &TForm1::Timer13Timer},
    {&TForm1::Timer14, 100, true, &TForm1::Timer14Timer},
    {&TForm1::Timer15, 15, true, &TForm1::Timer15Timer},
    {&TForm1::Timer16, 15, true, &TForm1::Timer16Timer},
    {&TForm1::Timer17, 15, true, &TForm1::Timer17Timer},
    {&TForm1::Timer18, 15, true, &TForm1::Timer18Timer},
    {&TForm1::Timer19, 15, true, &TForm1::Timer19Timer},
    {&TForm1::Timer20, 15, true, &TForm1::Timer20Timer},
    {&TForm1::Timer21, 15, true, &TForm1::Timer21Timer},
    {&TForm1::Timer22, 15, true, &TForm1::Timer22Timer},
    {&TForm1::Timer23, 15, true, &TForm1::Timer23Timer},
    {&TForm1::Timer24, 15, true, &TForm1::Timer24Timer},
    {&TForm1::Timer25, 10000, true, &TForm1::Timer25Timer},
};

// A picture the build did not provide leaves its control blank rather than stopping the game.
tk::TBitmap BitmapOrBlank(const char* name) {
  if (name == nullptr) return {};
  return assets::LoadBitmapResource(name).value_or(tk::TBitmap{});
}

// What each kind of control takes from its row beyond bounds, visibility and cursor.
void Configure(TForm1& form, tk::THIGSpeedButton& button, const ControlRow& row) {
  button.Flat = true;
  button.FlatStyle = row.settings.flat_style;
  button.SetGlyph(BitmapOrBlank(row.picture));
  if (row.on_click) button.OnClick = [&form, click = row.on_click] { (form.*click)(); };
}

void Configure(TForm1&, tk::TImage& image, const ControlRow& row) {
  if (row.picture) image.SetPicture(assets::LoadJpegResource(row.picture).value_or(tk::TBitmap{}));
}

void Configure(TForm1&, tk::TPDJXPGroupBox& box, const ControlRow&) { box.FillColor = tk::clBlack; }

void Configure(TForm1&, tk::TPDJXPEdit& edit, const ControlRow& row) {
  edit.Font = kDisplayFont;
  edit.FontColor = tk::clRed;
  edit.FillColor = tk::clBlack;
  edit.TabOrder = row.settings.tab_order;
}

template <class T>
void Create(TForm1& form, T* TForm1::*slot, const ControlRow& row) {
  tk::TControl* parent = row.parent == Parent::kStatusBar ? form.PDJXPGroupBox1 : nullptr;
  T* control = form.Add<T>(parent, row.bounds);
  form.*slot = control;
  Configure(form, *control, row);
  control->Cursor = row.settings.cursor;
  if (row.settings.hint) {
    control->Hint = row.settings.hint;
    control->ShowHint = true;
  }
  control->SetVisible(row.visible);
}

}  // namespace

void TForm1::CreateControls() {
  for (const ControlRow& row : kControls) {
    std::visit([&](auto slot) { Create(*this, slot, row); }, row.slot);
  }
}

void TForm1::CreateClocks() {
  for (const ClockRow& row : kClocks) {
    this->*row.clock = AddTimer(row.interval_ms, row.enabled, [this, tick = row.on_timer] { (this->*tick)(); });
  }
}
