// The tests' mouse on the private compositor: our virtual pointer client, driven line by
// line, each command answered once the compositor has taken it.
#pragma once

#include <string>

#include "harness/process.h"
#include "wayland/sway.h"

namespace e2e {

class VirtualPointer {
 public:
  // Starts the client on the compositor; throws if it does not get a pointer.
  explicit VirtualPointer(const PrivateSway& sway);
  ~VirtualPointer();
  VirtualPointer(const VirtualPointer&) = delete;
  VirtualPointer& operator=(const VirtualPointer&) = delete;

  // Points in the compositor's units from the output's corner (where the game's window is).
  void MoveTo(int x, int y);
  void Press();
  void Release();
  void Click(int x, int y);

 private:
  void Send(const std::string& command);
  std::string ReadLine();

  int commands_ = -1, answers_ = -1;
  ChildProcess client_;
};

}  // namespace e2e
