// Start-up: building the window, OnCreate with the hand cursor and the start-up sound,
// and the credit strip's mail link.
#include <utility>

#include "assets/beside.h"
#include "assets/pictures.h"
#include "game/credits.h"
#include "game/kavix_form.h"

namespace {

// The number the hand cursor is registered under in the screen-cursor table.
constexpr tk::CursorId kHandCursor = 100;

}  // namespace

KavixForm::KavixForm(const tk::Ports& ports, std::string exe_folder, std::uint64_t seed)
    : tk::Form(ports.fonts, ports.cursors, ports.tooltip, kClientWidth, kClientHeight),
      sound_(ports.sound),
      shell_(ports.shell),
      files_(ports.files),
      exe_folder_(std::move(exe_folder)),
      random_(seed) {
  Caption = std::string("Kavix  ") + kCreditLine;
  Position = {371, 117};
  if (auto icon = assets::LoadIconResource("MAINICON")) Icon = std::move(*icon);
  CreateControls();
  CreateClocks();
  MarkUnseenDriftTicks();
  MarkUnseenAwardTicks();
  OnCreate();
}

void KavixForm::PlayGameSound(const char* relative) { sound_.Play(assets::FileBeside(exe_folder_, relative)); }

void KavixForm::OnCreate() {
  hit_count = 0;
  // Only a file counts as the marker, never a folder of that name, and it is never read.
  if (files_.IsRegularFile(assets::FileBeside(exe_folder_, "im.res"))) {
    const auto hand = assets::LoadCursorResource("ASS");
    // A hand that cannot be had leaves the plain arrow everywhere, not the controls' own.
    SetScreenCursor(hand && RegisterCursor(kHandCursor, *hand) ? kHandCursor : tk::crArrow);
  }
  PlayGameSound("Sound\\3.wav");
}

void KavixForm::OnCreditClick() { shell_.OpenLink(std::string("mailto: ") + kContactAddress); }
