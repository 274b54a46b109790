#include "player/player_resources.h"

#include "core/ports.h"
#include "design/framework/ports.h"
#include "design/interface/open_function_config.h"
#include "engine/object/time.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "player/detail/table_port.h"
#include "player/ports.h"
#include "script/vorda_lua.h"
#include "ui/framework/ports.h"

namespace vorda {

PlayerResources::PlayerResources() : _FunctionStatus(FunctionStatus::Locked) {}

PlayerResources::~PlayerResources() = default;

// Bound to this store, the ports fall back on their defaults when it is gone. A second copy, which is gone by the end
// of the frame, leaves them to the kept one.
void PlayerResources::OnAwake() {
  KeepAcrossSceneLoads();
  if (IsInstance()) BindPorts();
}

void PlayerResources::BindPorts() {
  PlayerPort& port = engine::Global<PlayerPort>();
  port.serverId = Bind(this, [this] { return ServerID; });
  port.serverTime = Bind(this, &PlayerResources::ServerTime);
  port.initTime = Bind(this, &PlayerResources::InitTime);
  port.dayOfWeek = Bind(this, &PlayerResources::DayOfWeek);
  port.grayMaterial = Bind(this, &PlayerResources::Gray);
  engine::Global<DesignPorts>().playerName = Bind(this, &PlayerResources::PlayerName);
  FillPlayerStatePort(*this);
  engine::Global<UiFrameworkPorts>().isPanelLocked = Bind(this, [this](const std::string& panelName) {
    // Until a login has listed the functions all are open, and their table may not even be loaded.
    return !openFuncDic.empty() && IsFunctionLocked(OpenFunctionConfig::GetPanelFunctionID(panelName), true);
  });
}

void PlayerResources::OnFrame() { VordaLua::Upadte(Time::Delta()); }

void PlayerResources::clear() {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (ports.hasHome()) ports.setHomeBack(HonJinTopology::honjin);
}

}  // namespace vorda
