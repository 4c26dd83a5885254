// XDamage in raw-rectangle mode: one event per rectangle drawn.
#include "damage_counter.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <stdexcept>

namespace bench {

DamageCounter::DamageCounter(e2e::XClient& x, e2e::XWindow window) : x_(x) {
  int error_base = 0;
  if (!XDamageQueryExtension(x_.Raw(), &event_base_, &error_base)) throw std::runtime_error("no XDamage");
  XDamageCreate(x_.Raw(), window, XDamageReportRawRectangles);
  XSync(x_.Raw(), False);
}

void DamageCounter::Pump() {
  Display* d = x_.Raw();
  // The round trip brings in all reports the server has sent so far, so an empty queue below means
  // caught up.
  XSync(d, False);
  while (XPending(d) > 0) {
    XEvent event;
    XNextEvent(d, &event);
    // Events of other kinds on this shared connection are taken off the queue and dropped.
    if (event.type != event_base_ + XDamageNotify) continue;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    pixels_ += static_cast<long>(damage.area.width) * damage.area.height;
    // Twelve rectangles with one new timestamp add twelve areas but one frame.
    if (damage.timestamp != last_time_) ++frames_;
    last_time_ = damage.timestamp;
  }
}

}  // namespace bench
