// The desktop's tooltip on Windows: the standard tooltip control, placed and shown when
// the form says, with the desktop's own look.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/ports.h"

namespace platform {

class Win32Tooltip : public tk::TooltipPort {
 public:
  Win32Tooltip() = default;
  ~Win32Tooltip() override;
  Win32Tooltip(const Win32Tooltip&) = delete;
  Win32Tooltip& operator=(const Win32Tooltip&) = delete;

  // The window whose client points the tooltip is placed by, and its whole scale factor.
  // Until there is one, nothing shows.
  void Attach(HWND owner);
  void SetScale(int scale) { scale_ = scale; }

  void Show(const std::string& utf8, tk::Point at) override;
  void Hide() override;

  HWND Handle() const { return tip_; }
  bool Shown() const { return shown_; }

 private:
  HWND owner_ = nullptr;
  HWND tip_ = nullptr;
  int scale_ = 1;
  bool shown_ = false;
  std::wstring text_;
};

}  // namespace platform
