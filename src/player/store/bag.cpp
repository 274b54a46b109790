/*
 * Keeps bag entries whose kinds are registered by name, and the index selected on each bag page. A
 * kind must be registered before an entry of it can be added, because the entry takes its script
 * from the registration. The pages must be set up before a selection can be stored.
 */
#include "core/util/queries.h"
#include "design/items/item_config.h"
#include "player/bag/bp_data.h"
#include "player/player_resources.h"

namespace vorda {

std::shared_ptr<BackPackLuaTable> PlayerResources::RegistBpLuaItem(const std::string& t, const std::string& filename) {
  if (dicLuaBackpack.contains(t)) throw std::invalid_argument("This kind of bag entry is registered already: " + t);
  return dicLuaBackpack[t] = std::make_shared<BackPackLuaTable>(filename);
}

void PlayerResources::RefreshItemLua(const std::string& t, int uid, int itemid, int count, const Any& o) {
  const std::shared_ptr<BackPackLuaTable> kind = _Get(dicLuaBackpack, t);
  if (!kind) throw std::invalid_argument("This kind of bag entry is not registered: " + t);
  lsBpData.push_back(
      std::make_shared<BpData>(BpData{.UID = uid, .ID = itemid, .t = t, .o = o, .count = count, ._Lua = kind}));
}

// Searched from the back, so of several entries with one uid the latest goes. A reverse iterator's
// base lies one past its element, hence the std::prev.
void PlayerResources::RemoveItemLua(int uid) {
  const auto latest = std::find_if(lsBpData.rbegin(), lsBpData.rend(), [=](auto& entry) { return entry->UID == uid; });
  if (latest != lsBpData.rend()) lsBpData.erase(std::prev(latest.base()));
}

void PlayerResources::ClearRegistedAllBpLuaItem() {
  for (const auto& [kind, script] : dicLuaBackpack) script->_table = {};
  dicLuaBackpack.clear();
}

void PlayerResources::InitBottegaVeneta() {
  if (!dicBV.empty()) return;
  for (int page = 0; page <= static_cast<int>(PBType::PBType_6); ++page)
    dicBV.emplace(static_cast<PBType>(page), selectAD{});
}

// The map is emptied first because InitBottegaVeneta leaves a filled one alone.
void PlayerResources::ResetBottegaVeneta() {
  if (dicBV.empty()) return;
  dicBV.clear();
  InitBottegaVeneta();
}

// An index of -1 only reads the selection. A page that was never set up also gives -1.
int PlayerResources::GetBottegaIndex(PBType bpt, int index) {
  const auto page = dicBV.find(bpt);
  if (page == dicBV.end()) return -1;
  if (index != -1) page->second.selectID = index;
  return page->second.selectID;
}

}  // namespace vorda
