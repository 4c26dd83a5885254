// SIGTERM and SIGINT as a close of the window. A toolkit's own handlers (SDL's) leave the
// quit for its event pump, which the loop runs only when the wait reports input: a signal
// that came while the game was awake would wait for the next input. Ours set a flag the
// waiter reads at every wake, and still cut a sleep short.
#pragma once

namespace platform {

// Installs the handlers; the desktop turns its toolkit's own off (SdlSession: SDL's).
void CatchQuitSignals();
// Whether SIGTERM or SIGINT has come.
bool QuitSignalled();

}  // namespace platform
