/*
 * Loads the waypoints of the home base and finds them by id, by zone name and point name, or by
 * zone, which is derived from the id during loading.
 */
#include "design/home/sd_way_point_config.h"

#include "core/text/text.h"
#include "design/detail/row_queries.h"

namespace vorda {

SDWayPointConfig* SDWayPointConfig::LoadSDWayPointCSV(int id, std::string& /*errmsg*/) { return _()->GetData(id); }

SDWayPointConfig* SDWayPointConfig::LoadSDWayPointCSV(std::string_view hjname, std::string_view name) {
  for (SDWayPointConfig* row : _()->Rows()) {
    if (row->name == name && EqualsIgnoreCase(row->zname, hjname)) return row;
  }
  return nullptr;
}

std::vector<SDWayPointConfig*> SDWayPointConfig::GetWaypoints(HonJinTopology hjt) {
  return detail::RowsWhere(_()->Rows(), &SDWayPointConfig::hjt, hjt);
}

void SDWayPointConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HonjinWayPoints")) {
    // Integer division drops the last two digits, so id 312 lies in zone 3. `GetWaypoints`
    // compares this field.
    row->hjt = HonJinTopology{row->id / 100};
    TryAddItem(row->id, row);
  }
}

}  // namespace vorda
