/*
 * Brings the game up from the asset bundles to the first thing the player sees. One routine waits
 * for the bundles, prepares the script environment, sets the cache switches, runs the main script
 * and asks for the main city scene. Branch then chooses by the player's state between the login
 * panel, the city's windows and simply hiding.
 */
#include "startup/login/login.h"

#include "assets/asset_bundle_manager.h"
#include "assets/asset_preload.h"
#include "battle/numeric/festra_lua.h"
#include "core/events/world_event.h"
#include "core/scene/util_scene.h"
#include "core/time/coroutine_mgr.h"
#include "core/visuals/fps_viewer.h"
#include "engine/io/device.h"
#include "engine/object/global.h"
#include "features/stage/fail_guide_panel.h"
#include "home/main_city/main_city.h"
#include "platform/services/upload_mgr.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "startup/login/login_panel.h"
#include "startup/update/pl_update_assistant.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"
#include "ui/widgets/screen/canvas_adjust.h"

namespace vorda {

void Login::Hide() { SingletonMono::Hide(); }

void Login::OnDestroy() { SingletonMono::OnDestroy(); }

void Login::OnFirstFrame() { StartRoutine(StartUp()); }

Routine Login::StartUp() {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  // Initialisation runs as its own routine and is polled once a frame; there is no time limit, so
  // start-up goes no further until Inited is true.
  StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) co_await engine::NextFrame();

  VordaLua::InitVordaEnv();
  VordaLua::CleanSomethingForLua();
  VordaLua::FullGC();
  co_await engine::EndOfFrame();

  // Set before the main script runs, so that it starts with the switches already decided.
  SwitchCaches();
  VordaLua::Hotfix();
  VordaLua::DoFileString("main");
  LuaEnvManager::_->InitGlobalLuaFunc();
  FestraLua::Init();
  FPSViewer::Show();
  CanvasAdjust::_->Adjust();
  UtilScene::LoadSceneNotCleanUI("MainCity");
  Branch();
}

// One answer drives all three static switches: a listed model turns pooling, preloading and the
// panel cache off together, and an empty list leaves them on.
void Login::SwitchCaches() {
  // The update description lists the device models on which pooling, preloading and the panel cache misbehave.
  const bool openCache = !PlUpdateAssistant::DeviceModelList().contains(engine::Device::Model());
  ObjPool::openObjPool = openCache;
  AssetPreload::openAssetPreload = openCache;
  CBUIManager::openUICache = openCache;
}

void Login::Branch() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  if (player->HasLogin()) {
    // A logged-in player still in the head story gets no window from here.
    if (!player->IsHeadStoryOver()) {
      Hide();
      return;
    }
    MainCity::OpenWillOpenWindow();
    FailGuidePanel::ShowAfterDefeat();
    return;
  }
  CBGameUIManager::Instance()->OpenWindow<LoginPanel>();
  Hide();
  // Started on the bundle manager, not on this object, which has just been hidden.
  AssetBundleManager::Instance()->StartRoutine(UploadMgr::Upload(
      UploadMgr::UploadEvent::startapp, engine::Device::UniqueIdentifier(), std::nullopt, std::nullopt, {}, {}));
  const Handle<SoundManager> sound = SoundManager::Instance();
  WorldEvent::RegisterEvent("OPEN_PANEL_EVENT", Bind(sound.Get(), &SoundManager::ChangeBgmByPanel));
  WorldEvent::RegisterEvent("click_button", Bind(sound.Get(), &SoundManager::ButtonSfx));
  WorldEvent::RegisterEvent("CLOSE_PANEL_EVENT", Bind(sound.Get(), &SoundManager::StopAll));
}

}  // namespace vorda
