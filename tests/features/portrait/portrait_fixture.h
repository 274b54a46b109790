#pragma once

#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "player/store_fixture.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

/// The veteran's Akari on her portrait panel, as a tap on her in the hub shows her.
class AkariPortraitTest : public StoreTest {
 protected:
  static constexpr int kAkari = 1;

  void SetUp() override {
    test::StartUi();
    panel = CBGameUIManager::Instance()->OpenWindow<PaintingPanel>();
    mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
    panel->Show(kAkari, true, true, 0);
  }

  Handle<PaintingMgr> mgr = PaintingMgr::Instance();
  Handle<PaintingPanel> panel;
};

}  // namespace vorda
