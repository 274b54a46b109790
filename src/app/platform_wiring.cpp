// What the platform's services reach above them.
#include "app/wiring.h"
#include "core/time/coroutine_mgr.h"
#include "features/portrait/painting/painting_ui_camera_mgr.h"
#include "home/gaiden/gaiden_center.h"
#include "platform/ports.h"
#include "startup/login/account_logic.h"
#include "startup/login/login_panel.h"

namespace vorda {

// Gives the platform layer its hooks into sign-in, side stories and portrait cameras, each finding
// its target when it is called and not when it is wired.
void WirePlatformPorts() {
  PlatformPorts& ports = engine::Global<PlatformPorts>();
  ports.signedIn = [](const std::string& token) { AccountLogic::Instance()->CallBackActionAccount(token); };
  ports.requestDefaultServer = [] {
    CoroutineMgr::Instance()->MyStartCoroutine(LoginPanel::RequestDefaultServerInfo());
  };
  ports.sideStoryEnds = [] {
    std::vector<int64_t> ends;
    for (const auto& [pos, slot] : GaidenCenter::Instance()->dicHonjinGaiden) {
      // Slots in any other state have no pending end. A running one that started at 1000 and needs
      // 600 gives 1600.
      if (slot->State != static_cast<int16_t>(GaidenCenter::GaidenCellT::Doing)) continue;
      ends.push_back(slot->GaidenStartTime + slot->GaidenNeedTime);
    }
    return ends;
  };
  ports.portraitCameras = []() -> std::vector<Handle<engine::Camera>> {
    // With no camera manager the list is empty, so callers must not count on two cameras.
    if (!PaintingUICameraMgr::HasInstance()) return {};
    const Handle<PaintingUICameraMgr> portraits = PaintingUICameraMgr::Instance();
    return {portraits->paintingUICamera1(), portraits->paintingUICamera2()};
  };
}

}  // namespace vorda
