// Plain stand-ins for the ports, recording what the game and the toolkit ask of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolkit/ports.h"

namespace kavix_test {

class RecordingSound : public tk::SoundOut {
 public:
  void Play(const std::string& path) override { played.push_back(path); }
  std::vector<std::string> played;
};

class RecordingShell : public tk::Shell {
 public:
  void OpenLink(const std::string& link) override { links.push_back(link); }
  std::vector<std::string> links;
};

class RecordingCursors : public tk::CursorPort {
 public:
  bool Register(tk::CursorId id, const tk::CursorImage& image) override {
    if (refuse) return false;
    registered[id] = image;
    return true;
  }
  void Show(tk::CursorId id) override { shown.push_back(id); }
  tk::CursorId Current() const { return shown.empty() ? tk::crArrow : shown.back(); }

  bool refuse = false;  // as a desktop that cannot make the cursor
  std::map<tk::CursorId, tk::CursorImage> registered;
  std::vector<tk::CursorId> shown;
};

// The tooltip as the form hands it to the desktop: what is up now, and every showing.
class RecordingTooltip : public tk::TooltipPort {
 public:
  struct Shown {
    std::string text;
    tk::Point at;
  };
  void Show(const std::string& utf8, tk::Point at) override {
    shown.push_back({utf8, at});
    up = true;
  }
  void Hide() override { up = false; }
  bool OwnWindow() const override { return own_window; }

  bool own_window = true;  // false: as a desktop with no tooltip windows
  bool up = false;
  std::vector<Shown> shown;
};

}  // namespace kavix_test
