// Linux's desktop for the game: SDL's session, the ports over it, the window and the loop.
#include "platform/sdl/sdl_desktop.h"

#include <cstdio>

#include "platform/posix/quit_signal.h"
#include "platform/sdl/sdl_input.h"

namespace platform {

SdlDesktop::SdlDesktop(const char* application_title, BeatTrace trace)
    : application_title_(application_title), trace_(trace), session_(application_title) {
  CatchQuitSignals();
}

// The window goes before the ports it uses, and both before SDL.
SdlDesktop::~SdlDesktop() {
  CloseWindow();
  ports_.reset();
}

void SdlDesktop::CloseWindow() {
  if (ports_) ports_->tooltip.Attach(nullptr, {});  // a popup goes before its window
  window_.reset();
}

bool SdlDesktop::HasDisplay() {
  if (!session_.VideoUp()) {
    error_ = NoDisplayMessage(session_.VideoError());
    return false;
  }
  if (!ports_) ports_ = std::make_unique<OwnPorts>();
  return true;
}

tk::Ports SdlDesktop::Ports() {
  return {ports_->fonts, ports_->cursors, ports_->tooltip, ports_->sound, ports_->shell, ports_->files};
}

bool SdlDesktop::OpenWindow(tk::Form& form) {
  window_ = std::make_unique<Window>(form, application_title_);
  if (!window_->Ok()) {
    error_ = "kavix: cannot open the window: " + window_->Error();
    window_.reset();
    return false;
  }
  FitPortsToWindow(form);
  window_->Show();
  return true;
}

void SdlDesktop::FitPortsToWindow(const tk::Form& form) {
  const WindowScale& scale = window_->Scale();
  ports_->cursors.SetScale(scale.UnitScale());
  ports_->tooltip.Attach(window_->Driver().MakeTooltipWindow(scale), form.Font);
}

std::optional<int> SdlDesktop::Run(tk::Form& form) {
  SdlWaiter waiter(
      *window_, [this](const std::string& message) { Tell(message); },
      [this, &form] { FitPortsToWindow(form); }, &ports_->sound);
  const std::optional<int> status = platform::Run(form, *window_, waiter, trace_);
  if (!status) error_ = "kavix: cannot show the window: " + window_->Error();
  // The window gives the form back its framebuffer as it goes: it must go while the form
  // is still there, and the loop is over.
  CloseWindow();
  return status;
}

std::string SdlDesktop::Error() const { return error_; }

void SdlDesktop::Tell(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

}  // namespace platform
