#include "script/excute_lua_on_start.h"

#include <array>

#include "core/events/world_event.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

using Events = std::array<std::string_view, 2>;

constexpr Events kResBarEvents = {EventConfig::Sakura_EVENT, EventConfig::ITEM_RESTORE_NTF};
constexpr Events kTopPanelEvents = {EventConfig::UPDATE_EMAIL, EventConfig::UPDATE_FRIEND};

}  // namespace

void ExcuteLuaOnStart::Excute() {
  Call("", false);
  isResBar = luaFunction.find("initResList") != std::string::npos;
  isTopPanel = luaFunction.find("initTopPanel") != std::string::npos;
  if (hasAddEvent || (!isResBar && !isTopPanel)) return;
  hasAddEvent = true;
  for (const std::string_view event : isResBar ? kResBarEvents : kTopPanelEvents) {
    WorldEvent::RegisterEvent(event, Bind(this, &ExcuteLuaOnStart::UpdateRes));
  }
}

void ExcuteLuaOnStart::Call(const std::string& str, bool setTips) {
  if (setTips) tip = str;
  VordaLua::Globals().GetInPath<LuaFunction>(luaFunction).Call(GetGameObject(), str.empty() ? tip : str);
}

void ExcuteLuaOnStart::OnFirstFrame() { Excute(); }

void ExcuteLuaOnStart::OnDestroy() {
  // Both sets, whatever the name says now: handlers registered under an earlier name must not outlive the component.
  for (const Events& events : {kResBarEvents, kTopPanelEvents}) {
    for (const std::string_view event : events)
      WorldEvent::UnRegisterEvent(event, Bind(this, &ExcuteLuaOnStart::UpdateRes));
  }
}

void ExcuteLuaOnStart::UpdateRes(const CBEvent&) { Call("", false); }

}  // namespace vorda
