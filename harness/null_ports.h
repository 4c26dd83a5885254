// Ports that do nothing, for running the core headless where nothing needs recording
// (benchmarks); tests that look at what was asked use the recording ports.
#pragma once

#include <string>

#include "toolkit/ports.h"

namespace kavix_test {

struct NullSound : tk::SoundOut {
  void Play(const std::string&) override {}
};

struct NullShell : tk::Shell {
  void OpenLink(const std::string&) override {}
};

struct NullFiles : tk::Files {
  bool IsRegularFile(const std::string&) override { return false; }
};

struct NullCursors : tk::CursorPort {
  bool Register(tk::CursorId, const tk::CursorImage&) override { return true; }
  void Show(tk::CursorId) override {}
};

struct NullTooltip : tk::TooltipPort {
  void Show(const std::string&, tk::Point) override {}
  void Hide() override {}
};

// Every port but the fonts, which the caller picks (the null engine, a real one).
struct NullPorts {
  tk::Ports WithFonts(tk::FontEngine& fonts) { return {fonts, cursors, tooltip, sound, shell, files}; }

  NullCursors cursors;
  NullTooltip tooltip;
  NullSound sound;
  NullShell shell;
  NullFiles files;
};

}  // namespace kavix_test
