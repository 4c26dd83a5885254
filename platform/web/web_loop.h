// The page's loop: the canvas's events in as toolkit input, a deadline-corrected timer
// for the 64 Hz beat, and the damaged rectangles presented after every batch.
#pragma once

#include "platform/web/web_tooltip.h"
#include "toolkit/form.h"

namespace platform {

// Puts the form on the page's canvas and starts its beat; returns at once. The form and
// the tooltip live as long as the page.
void StartLoop(tk::Form& form, WebTooltip& tooltip);

}  // namespace platform
