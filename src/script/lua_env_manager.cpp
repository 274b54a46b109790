#include "script/lua_env_manager.h"

#include "engine/input/input.h"
#include "engine/object/global.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

constexpr std::pair<LuaFunction LuaEnvManager::*, std::string_view> kGlobalFunctions[] = {
    {&LuaEnvManager::towerFunction, "CanCardLineupToTokoyoTower"},
    {&LuaEnvManager::closePanelLuaFunc, "closePanelCallback"},
    {&LuaEnvManager::activityShow, "ActivityHelper.checkActivityShowByType"},
    {&LuaEnvManager::activityShowByPanelName, "ActivityHelper.checkActivityByPanelName"},
    {&LuaEnvManager::activityShowParseStr, "ActivityHelper.parseUIStr"},
    {&LuaEnvManager::checkActivityChange, "ActivityHelper.checkActivityChange"},
    {&LuaEnvManager::activityShowByChapter, "ActivityHelper.CheckActivityChapterShowByType"},
};

}  // namespace

Handle<LuaEnvManager> LuaEnvManager::_ = engine::FirstValue<_>();

void LuaEnvManager::InitGlobalLuaFunc() {
  const LuaTable globals = VordaLua::Globals();
  for (const auto& [field, path] : kGlobalFunctions) this->*field = globals.GetInPath<LuaFunction>(path);
  luaPlayerData = globals.Get<LuaTable>("playerData");
}

void LuaEnvManager::WritePlayerData(const std::string& key, const std::string& value) { luaPlayerData.Set(key, value); }

void LuaEnvManager::Clean() {
  for (const auto& [field, path] : kGlobalFunctions) this->*field = {};
  updateLua = {};
  luaPlayerData = {};
}

void LuaEnvManager::OnFirstFrame() {
  // It outlives the start-up scene, which the home scene replaces. Each load of the start-up scene brings a new one,
  // which takes over.
  if (_ && _ != this) engine::Destroy(_->GetGameObject());
  _ = this;
  GetGameObject()->MakePersistent();
}

void LuaEnvManager::OnFrame() {
  updateLua.Call();
  if (Input::KeyDown(engine::Key::Escape)) VordaLua::DoString("util.back()");
}

void LuaEnvManager::OnDestroy() { Clean(); }

}  // namespace vorda
