/*
 * Fills the icon and border tables and looks rows up by id, with row 0 standing in for an id the
 * table lacks. Names and unlock texts are translated at each call, not at load.
 */
#include "design/profile/icon_configs.h"

#include "design/framework/locale/to_i18n.h"

namespace vorda {

std::string IconConfig::Name() const { return ToI18n(name); }

std::string IconConfig::UnlockDesc() const { return ToI18n(unLockDesc); }

IconConfig* IconConfig::GetData(int key) const { return Find(ContainsKey(key) ? key : 0); }

void IconConfig::InitInstance() { ReadTable("Icon", &IconConfig::id); }

std::string IconBorderConfig::Name() const { return ToI18n(name); }

std::string IconBorderConfig::UnlockDesc() const { return ToI18n(unLockDesc); }

IconBorderConfig* IconBorderConfig::GetData(int key) const { return Find(ContainsKey(key) ? key : 0); }

void IconBorderConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("IconBorder")) {
    // Only a cell of exactly 1 makes the border usable.
    row->IsCanUse = cells.Int("IsCanUse") == 1;
    TryAddItem(row->id, row);
  }
}

}  // namespace vorda
