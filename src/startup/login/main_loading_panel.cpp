/*
 * Covers the wait between login and hub, and holds the way back to the login. Show first lets the
 * second part of the opening story run, then opens the panel, whose Preload moves the bar while
 * the action pool works. The hub opens when two things are done: the preload and the login itself,
 * seen through the flag in PlayerResources.
 */
#include "startup/login/main_loading_panel.h"

#include <fmt/format.h>

#include "assets/action_pool.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_preload.h"
#include "assets/pictures.h"
#include "core/scene/util_scene.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/stages/loading_cg_config.h"
#include "engine/object/global.h"
#include "engine/object/random.h"
#include "engine/ui/canvas/image.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/hub/hon_jin_camera.h"
#include "player/player_resources.h"
#include "startup/login/login_panel.h"
#include "story/prologue/head_story_2part_manager.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/scenes/switch_scene_helper.h"

namespace vorda {
namespace {

constexpr int kLayout = 1000;
constexpr float kLargeStep = 0.05f;
constexpr float kSmallStep = 0.03f;
constexpr float kLargeGap = 0.1f;

}  // namespace

void MainLoadingPanel::Show() {
  // The second part of the opening story calls this again when it is over.
  if (!HeadStory2PartManager::IsOver()) {
    HeadStory2PartManager::EnterHeadStory();
    return;
  }
  CBGameUIManager::Instance()->OpenWindow<MainLoadingPanel>();
}

int MainLoadingPanel::GetLayout() const { return kLayout; }

bool MainLoadingPanel::IgnoreLayerCount() const { return true; }

void MainLoadingPanel::OnShow() {
  // Tips are numbered from 1. With ten of them the call is Range(1, 11), and a 7 gives the key
  // loading-tips-7.
  const int tip = engine::Random::Range(1, GlobalDesignConfig::LoadingTipsCount() + 1);
  txtTips->SetText(ToI18n("loading-tips-prefix") + ToI18n(fmt::format("loading-tips-{}", tip)));
  imgProgress->SetFillAmount(0);
  UtilGame::ShowImageCG(imgCG, LoadingCGConfig::_()->GetRandomRes().value_or(""));
  AssetBundleManager::Instance()->StartRoutine(Preload());
}

void MainLoadingPanel::OnDispose() { GameResManager::ReleaseResAndMemory(); }

Routine MainLoadingPanel::Preload() {
  const Handle<MainLoadingPanel> self = this;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->GetAssetPreload()->Init();
  ui->GetAssetPreload()->ChangeScene(AssetPreload::SceneID::MainCity);
  const Handle<ActionPool> pool = ui->GetActionPool();
  float percent = 0;
  while (self && pool && pool->isRunning()) {
    imgProgress->SetFillAmount(percent);
    const float targetPercent = pool->GetSequenceActionPercent();
    // The bar moves in fixed steps and does not run backwards. At 0.35 with a target of 0.5 it
    // adds 0.05; at 0.45 it adds 0.03, then 0.03 again to 0.51, and waits there until the target
    // passes it.
    if (targetPercent > percent) percent += targetPercent - percent > kLargeGap ? kLargeStep : kSmallStep;
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  imgProgress->SetFillAmount(1);
  // Lets the full bar be drawn before the panel can close.
  co_await engine::EndOfFrame();
  while (!PlayerResources::Instance()->HasLogin()) co_await engine::EndOfFrame();
  // The login may take long after the bar is full, so the panel is tested again before the switch.
  if (!self) co_return;
  HonJinApi::Quit();
  ui->CloseWindow<LoginPanel>();
  UtilGame::SetIsMainCity(true);
  PaintingMgr::EnableWelcomeDialog();
  SwitchSceneHelper::Open("HonJinPanel", nullptr, nullptr, true, nullptr);
  PlayerResources::Instance()->ShowNextMsg();
  Close();
}

BackContext::BackContextType& BackContext::_BCT() {
  struct Reason {
    BackContextType value = BackContextType::Null;
  };
  return engine::Global<Reason>().value;
}

void BackContext::BackToLogin(BackContextType bct) {
  // The reason is set before the scene loads, because the reset that reads it is set off by that
  // load.
  _BCT() = bct;
  UtilScene::LoadScene("Empty", engine::SceneMode::Single, true);
}

}  // namespace vorda
