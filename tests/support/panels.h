#pragma once

#include <map>
#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace test {

/// The folder of the sample content's sources.
std::string ContentFolder();

/// Brings up the bundles and the game's UI root, on the sample content.
engine::Handle<vorda::CBGameUIManager> StartUi();

/// The same on these sources alone, as for PackContent.
engine::Handle<vorda::CBGameUIManager> StartUi(std::map<std::string, std::string> sources);

/// Calls the panel's back-show, as the culling does when the panel is on top again, and counts the times it announced
/// itself as opened.
int OpeningsAnnouncedOnBackShow(engine::Handle<vorda::CBBridgePanelBase> panel);

/// Whether every item icon below the object opens its tip when tapped; false when it holds none.
bool IconsOpenTheirTips(engine::Handle<engine::GameObject> root);

}  // namespace test
