// One tracking tool on a standard tooltip control: the form decides when and where, so
// the control's own timing is not used.
#include "platform/win32/win32_tooltip.h"

#include <commctrl.h>

#include "platform/win32/wide.h"

namespace platform {
namespace {

// Keeps one tooltip window with a single tool, which each message finds again by owner window and
// kToolId. Attach must succeed before Show has any effect; Show then sends text, position and
// activation in that order, and Hide only deactivates, so the tool stays registered for the next
// Show.
constexpr UINT_PTR kToolId = 1;

TOOLINFOW Tool(HWND owner, wchar_t* text) {
  TOOLINFOW tool{};
  // The size without the trailing lpReserved field, which common controls before version 6 also
  // accept; they refuse the full structure.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = owner;
  tool.uId = kToolId;
  tool.lpszText = text;
  return tool;
}

}  // namespace

Win32Tooltip::~Win32Tooltip() {
  if (tip_ != nullptr) DestroyWindow(tip_);
}

void Win32Tooltip::Attach(HWND owner) {
  owner_ = owner;
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  if (tip_ == nullptr) return;
  TOOLINFOW tool = Tool(owner_, const_cast<wchar_t*>(L""));
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Tooltip::Show(const std::string& utf8, tk::Point at) {
  if (tip_ == nullptr) return;
  text_ = Widen(utf8);
  TOOLINFOW tool = Tool(owner_, text_.data());
  SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  // Playfield pixels become client pixels, then screen pixels: at scale 3, (10, 20) is (30, 60)
  // plus the client area's screen origin.
  POINT screen{at.x * scale_, at.y * scale_};
  ClientToScreen(owner_, &screen);
  SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(screen.x, screen.y));
  SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  shown_ = true;
}

void Win32Tooltip::Hide() {
  if (tip_ == nullptr || !shown_) return;
  TOOLINFOW tool = Tool(owner_, text_.data());
  SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  shown_ = false;
}

}  // namespace platform
