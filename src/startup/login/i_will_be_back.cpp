/*
 * Takes the game down in stages and then loads the start-up scene, as one routine begun on the
 * first frame. Managers, player data and panels go first, while their objects still exist; the
 * root objects and the shared registries follow. The stages are split by waits for the end of the
 * frame. BackContext, set before this routine reads it, decides whether the asset bundles are
 * removed too.
 */
#include "startup/login/i_will_be_back.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "core/events/world_event.h"
#include "core/scene/re_build_game.h"
#include "core/scene/util_scene.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/preferences.h"
#include "engine/tween/tweens.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"
#include "home/walk/wow.h"
#include "net/session/player_net_work.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "startup/login/main_loading_panel.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda {

// Both sides are lowered, so "CRI_Sound" becomes "cri_sound" and matches "cri", while "MyCri" does
// not, since only the beginning counts.
bool IWillBeBack::IsKept(std::string_view objectName) {
  const std::string name = ToLower(objectName);
  return std::ranges::any_of(ignoreObj, [&name](std::string_view prefix) { return name.starts_with(ToLower(prefix)); });
}

std::vector<Handle<GameObject>> IWillBeBack::GetAllObjectsInScene(bool bOnlyRoot, Handle<GameObject> exclude) {
  return ReBuildGame::GetAllObjectsInScene(bOnlyRoot, exclude);
}

void IWillBeBack::OnSceneLoaded(Handle<engine::Scene> /*scene*/, engine::SceneMode /*mode*/) {}

void IWillBeBack::OnFirstFrame() {
  StartRoutine(DelayBackToLogin());
  engine::Scenes::OnLoaded().Add(Bind(this, &IWillBeBack::OnSceneLoaded));
}

void IWillBeBack::OnDestroy() {
  SingletonMono::OnDestroy();
  // Takes an equal binding, of the same object and method, to undo the one added in OnFirstFrame.
  engine::Scenes::OnLoaded().Remove(Bind(this, &IWillBeBack::OnSceneLoaded));
}

Routine IWillBeBack::DelayBackToLogin() {
  co_await engine::EndOfFrame();
  TearDownManagers();
  co_await engine::EndOfFrame();
  if (BackContext::_BCT() == BackContext::BackContextType::FromVemra) {
    AssetBundleManager::Instance()->RemoveAll();
    co_await engine::EndOfFrame();
  }
  DestroyTheRest();
  co_await engine::EndOfFrame();
  UtilScene::LoadScene("StartupScene", engine::SceneMode::Single, true);
  // Reset last, because the bundle step above still reads it; Null keeps a later return from
  // removing the bundles unless it is set again.
  BackContext::_BCT() = BackContext::BackContextType::Null;
}

void IWillBeBack::TearDownManagers() {
  if (HonJinGod::HasInstance()) HonJinGod::Instance()->Destroy();
  PlayerResources::Instance()->clear();
  PlayerResources::Destroy();
  if (PlayerNetWork::HasInstance()) {
    // The session cleans its data while the instance still exists, so this comes before Destroy.
    PlayerNetWork::Instance()->CleanDataBeforeDestroy();
    PlayerNetWork::Destroy();
  }
  UtilNorra::Init();
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (ui) ui->ClearUI();
  // The scripts may not have started yet, and a statement that failed would end the reset here, on the empty scene.
  VordaLua::DoString("if playerData then playerData:Clear() end");
  if (ui && ui->GetObjPool()) ui->GetObjPool()->ClearAllPool();
}

void IWillBeBack::DestroyTheRest() {
  // This object is left out because DelayBackToLogin runs on it and still has the scene to load.
  const std::vector<Handle<GameObject>> roots = GetAllObjectsInScene(true, GetGameObject());
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (*root && !IsKept((*root)->Name())) engine::Destroy(*root);
  }
  RedAlert::Clear();
  WorldEvent::Clear();
  WoW::Clear();
  if (CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->StopAllRoutines();
  engine::Tweens::KillAll();
}

}  // namespace vorda
