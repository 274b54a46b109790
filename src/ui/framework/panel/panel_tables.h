#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

/// The panels that are treated specially, by name. The manager and its registry start from copies of these.
namespace vorda::PanelTables {

inline constexpr int MaxOrder = 10000;

/// Those with a sorting order of their own. One of order 0 is a floor that other panels stack on.
std::map<std::string, int> ConstantOrders();

/// Those that hide everything below them.
std::vector<std::string> FullScreenPanels();

/// Those that are not simply destroyed when they close.
std::map<std::string, UICacheType> CacheTypes();

/// Those whose coming and going starts no checks and no culling.
std::set<std::string> IgnoredAtTop();

/// Those that outlast the clearing of the UI around a stage.
std::vector<std::string> ProtectedPanels();

}  // namespace vorda::PanelTables
