// Asking the scheduler for short turns, so that a beat comes on time on a busy machine.
#pragma once

namespace platform {

// The game's thread works a fraction of a millisecond each beat and sleeps the rest. On a
// processor shared with programs that never sleep, Linux lets a woken thread wait until
// the running one has used up its turn (3 ms by default); a thread that asks for short
// turns, here the shortest the kernel grants (0.1 ms), is let in at once. Needs no
// privilege; a kernel older than 6.12 ignores the request, and so the game runs as before.
void AskForShortTurns();

}  // namespace platform
