#include "app/wiring.h"

#include "core/ports.h"
#include "startup/update/pl_update_assistant.h"

namespace vorda {

void WireLayers() {
  UpdatePort& update = engine::Global<UpdatePort>();
  update.packageVersion = &PlUpdateAssistant::PackVer;
  update.isReview = &PlUpdateAssistant::IsReView;
  update.isGiftBoxOpenInReview = &PlUpdateAssistant::IsFunctionOpenByReview;
  WireTablePorts();
  WirePlayerPorts();
  WireNetPorts();
}

}  // namespace vorda
