#include "design/global_design_config.h"

#include <map>

#include "design/framework/ports.h"
#include "design/framework/table/csv_mgr.h"
#include "design/items/item.h"
#include "engine/object/global.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"

namespace vorda {
namespace {

/// The settable constants by their keys.
std::map<std::string_view, const engine::Field*> FieldsByKey() {
  std::map<std::string_view, const engine::Field*> fields;
  for (const auto& [owner, field] : engine::ClassOf<GlobalDesignConfig>().fields) {
    if (field->Is(engine::Field::kSerialized)) fields[field->marks.Find("key").value_or(field->name)] = field;
  }
  return fields;
}

}  // namespace

GlobalDesignConfig* GlobalDesignConfig::_() { return &engine::Global<GlobalDesignConfig>(); }

void GlobalDesignConfig::Init(bool bReInit) {
  GlobalDesignConfig& config = *_();
  if (config.bInit && !bReInit) return;
  config.InitLuaConfig();
  config.ReadTable();
  config.bInit = true;
}

int GlobalDesignConfig::GetPokeRandom() {
  return engine::Random::Range(_()->PokeAddPointMin, _()->PokeAddPointMax + 1);
}

void GlobalDesignConfig::InitLuaConfig() {
  const DesignPorts::ScriptGlobals globals = engine::Global<DesignPorts>().loadScript("Utils/config");
  if (!globals) return;
  for (const auto& [key, field] : FieldsByKey()) {
    if (field->type->kind != engine::Kind::String) continue;
    // A text that the script does not define keeps what it had.
    if (std::optional<std::string> text = globals(key)) *static_cast<std::string*>(field->AddressIn(this)) = *text;
  }
}

void GlobalDesignConfig::ReadTable() {
  const auto table = CSVMgr::Require("GlobalConfig");
  const auto fields = FieldsByKey();
  int autoItemID = 4;
  int autoItemCount = 1;

  for (int row = 0; row < table->RowCount; ++row) {
    const std::string key = table->GetStringData(row, "config");
    if (key == "AutoTokoyoItemID" || key == "AutoTokoyoItemCnt") {
      (key == "AutoTokoyoItemID" ? autoItemID : autoItemCount) = table->GetIntData(row, "value");
      continue;
    }
    const auto found = fields.find(key);
    if (found == fields.end() || !found->second->type->IsNumeric()) continue;
    const engine::Field& field = *found->second;
    const int value = table->GetIntData(row, "value");
    field.type->WriteNumber(field.AddressIn(this), field.marks.Has("hundredths") ? value / 100 : value);
  }
  TokoyoAutoItem = std::make_shared<Item>(autoItemID, autoItemCount);
}

}  // namespace vorda
