// The message loop on Windows: real time and window messages in, clock beats, input and
// painting out, sleeping in between.
#pragma once

#include "toolkit/form.h"

namespace platform {

class Window;

// Runs the form until its window is closed; returns the program's exit status. Each
// wake-up dispatches every waiting message, then the beat's ticks, then draws what changed.
int Run(tk::Form& form, Window& window);

}  // namespace platform
