// What the toolkit and the game need from outside, each a small interface: each desktop
// in platform/ (sdl/, win32/, web/) plugs in its own, tests plug in plain recording ones.
#pragma once

#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace tk {

// Sound out: play a WAV file without waiting; a new sound cuts off the one playing. A
// path that holds no playable WAV plays the built-in default sound instead.
class SoundOut {
 public:
  virtual ~SoundOut() = default;
  virtual void Play(const std::string& path) = 0;
};

// Files: the one thing the game asks of the disk, whether a path names a regular file
// (never a folder), without opening it.
class Files {
 public:
  virtual ~Files() = default;
  virtual bool IsRegularFile(const std::string& path) = 0;
};

// Shell: hand a link to the desktop's default handler, as one argument, never a shell.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void OpenLink(const std::string& link) = 0;
};

// Cursors as numbers, as the screen-cursor table knows them.
using CursorId = int;
constexpr CursorId crDefault = 0;
constexpr CursorId crArrow = -2;
constexpr CursorId crHandPoint = -21;

// The screen cursor: the standard arrow, the standard hand, or a registered custom one.
class CursorPort {
 public:
  virtual ~CursorPort() = default;
  // Makes image known under id; false when the desktop cannot make a cursor of it.
  virtual bool Register(CursorId id, const CursorImage& image) = 0;
  // Shows the cursor: crArrow, crHandPoint or a registered id (unknown ids show the arrow).
  virtual void Show(CursorId id) = 0;
};

// The desktop's tooltip: a small window of its own, free to extend past the game's window.
// When it comes, what it says and when it goes are the form's to decide.
class TooltipPort {
 public:
  virtual ~TooltipPort() = default;
  // Shows text with the tooltip's top-left corner at `at`, in client coordinates (which
  // may lie outside the client area), replacing any tooltip already up.
  virtual void Show(const std::string& utf8, Point at) = 0;
  virtual void Hide() = 0;
  // False where the desktop has no tooltip windows to give (SDL 2 on Wayland): the form
  // then draws the tooltip inside its own client area instead, kept within it.
  virtual bool OwnWindow() const { return true; }
};

// The six ports together, as a desktop hands them over before the game's window is built.
struct Ports {
  FontEngine& fonts;
  CursorPort& cursors;
  TooltipPort& tooltip;
  SoundOut& sound;
  Shell& shell;
  Files& files;

  // The same ports with another sound: the one held back until the window shows, a
  // recorder.
  Ports WithSound(SoundOut& other) const { return {fonts, cursors, tooltip, other, shell, files}; }
};

}  // namespace tk
