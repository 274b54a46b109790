#include "design/home/dojo_config.h"

#include "core/text/format.h"

namespace vorda {

DojoConfig* DojoConfig::GetItem(int id, std::string& errmsg) const {
  DojoConfig* row = GetData(id);
  if (!row) errmsg = Format("DojoConfig No ID: {0}", id);
  return row;
}

DojoConfig* DojoConfig::InitDojoConfig() const {
  const RowRange<DojoConfig> rows = Rows();
  return rows.empty() ? nullptr : rows[0];
}

void DojoConfig::InitInstance() { ReadTable("Dojo", &DojoConfig::ID); }

}  // namespace vorda
