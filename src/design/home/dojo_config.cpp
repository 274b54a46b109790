/*
 * Loads the kinds of stay and remembers the first one as the default.
 */
#include "design/home/dojo_config.h"

#include "core/text/format.h"
#include "engine/object/global.h"

namespace vorda {

DojoConfig* DojoConfig::GetItem(int id, std::string& errmsg) const {
  DojoConfig* row = GetData(id);
  if (!row) errmsg = Format("DojoConfig No ID: {0}", id);
  return row;
}

void DojoConfig::InitInstance() {
  engine::ForgetAtReset<InitDojoConfig>();
  // Cleared before reading, so that a reload takes the first row of the new table instead of
  // keeping the old pointer.
  InitDojoConfig = nullptr;
  for (const auto [row, cells] : ReadRows("Dojo")) {
    if (!InitDojoConfig) InitDojoConfig = row;
    TryAddItem(Key{row->ID}, row);
  }
}

}  // namespace vorda
