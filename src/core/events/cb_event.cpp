/*
 * Wipes each field, so that a reused event carries nothing over from its last dispatch.
 */
#include "core/events/cb_event.h"

namespace vorda {

void CBEvent::Reset() {
  Body = nullptr;
  objs.clear();
  ID.clear();
  sender = nullptr;
  IntBody = 0;
}

}  // namespace vorda
