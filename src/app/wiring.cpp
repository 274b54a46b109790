/*
 * Gathers the wiring into one call: WireLayers sets the update port's hooks itself, runs the
 * wiring function of each part, and ends with the handler that opens the reveal of a draw.
 */
#include "app/wiring.h"

#include "core/ports.h"
#include "design/shop/lottery_configs.h"
#include "features/shop/lottery/lottery_get_panel.h"
#include "startup/update/pl_update_assistant.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

/// The UI manager's own road into the reveal, which lies above it.
void WireDrawResult() {
  engine::Global<UiFrameworkPorts>().showDrawResult = [](int lotteryType, const Game::LotteryDataList& itemList) {
    // The window may fail to open, and the draw is then not shown. The lottery's config is looked
    // up only once there is a window.
    const Handle<LotteryGetPanel> reveal = CBGameUIManager::Instance()->OpenWindow<LotteryGetPanel>();
    if (reveal) reveal->Init(LotteryConfig::_()->GetData(lotteryType), itemList, nullptr, nullptr);
  };
}

}  // namespace

void WireLayers() {
  // Held by reference, since a copy would take the hooks and leave the global port unset.
  UpdatePort& update = engine::Global<UpdatePort>();
  update.packageVersion = &PlUpdateAssistant::PackVer;
  update.isReview = &PlUpdateAssistant::IsReView;
  update.isGiftBoxOpenInReview = &PlUpdateAssistant::IsFunctionOpenByReview;
  WireTablePorts();
  WirePlayerPorts();
  WireNetPorts();
  WireScreenPorts();
  WirePlatformPorts();
  WirePlacePorts();
  WireModePorts();
  WireDrawResult();
}

}  // namespace vorda
