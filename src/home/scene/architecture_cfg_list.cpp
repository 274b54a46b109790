/*
 * Loads the shared table of scene records from its bundle and searches it by scene name.
 */
#include "home/scene/architecture_cfg_list.h"

#include "assets/asset_bundle_manager.h"
#include "core/text/text.h"

namespace vorda {

Handle<ArchitectureCfgList> ArchitectureCfgList::_() {
  return AssetBundleManager::Instance()->LoadAsset<ArchitectureCfgList>("honjin/architecture/ArchitectureCfgList");
}

ArchitectureCfg* ArchitectureCfgList::Get(std::string_view hjname) {
  for (ArchitectureCfg& record : list) {
    for (const std::string& scene : SplitAny(record.Name, ";")) {
      // The pointer goes into `list`, so it dangles once that vector reallocates.
      if (EqualsIgnoreCase(scene, hjname)) return &record;
    }
  }
  return nullptr;
}

}  // namespace vorda
