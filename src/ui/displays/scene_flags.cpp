/*
 * Answers where the player is by combining a stored flag, the home place reported by the player
 * ports, and the layer of an open panel. The checks nest, so a false IsHonjinOutside also makes
 * both inside checks false.
 */
#include "ui/displays/scene_flags.h"

#include "engine/object/global.h"
#include "engine/scene/layers.h"
#include "player/ports.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda::UtilGame {
bool _isMainCity = engine::FirstValue<_isMainCity>(false);

bool IsMainCity() { return _isMainCity; }

void SetIsMainCity(bool value) { _isMainCity = value; }

bool IsHonjinOutside() {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (!ports.hasHome()) return false;
  const HonJinTopology shown = ports.shownHome();
  return shown == HonJinTopology::honjin || shown == HonJinTopology::honjin2 || shown == HonJinTopology::threegods;
}

bool IsHonjinInside() { return IsHonjinOutside() && IsMainCity(); }

bool IsCurrentHonjinInside() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<ICBPanel> home = ui ? ui->GetPanel("HonJinPanel", false) : nullptr;
  // A missing manager or panel gives false before the layer is read.
  return home && home->Source()->Layer() == engine::Layers::kUi && IsHonjinInside();
}

}  // namespace vorda::UtilGame
