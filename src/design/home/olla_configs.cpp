/*
 * Loads the tables of the outing, each by its id or by a pair of ids. They refer to each other by
 * plain numbers that are not checked or resolved here, so users look up the next row themselves.
 */
#include "design/home/olla_configs.h"

#include "design/detail/row_queries.h"

namespace vorda {

void OllaStageConfig::InitInstance() { ReadTable("OllaStage", &OllaStageConfig::id); }

void OllaAreaGroupConfig::InitInstance() {
  // Both parts form the key, so one stage can have many areas.
  ReadTable("OllaAreaGroup", &OllaAreaGroupConfig::ID, &OllaAreaGroupConfig::AreaID);
}

void OllaStageAreaConfig::InitInstance() { ReadTable("OllaArea", &OllaStageAreaConfig::id); }

OllaStageZoneConfig* OllaStageZoneConfig::GetZoneFromArea(int areaid) const {
  // Null when no zone lists the area.
  return detail::FirstRow(Rows(), [&](auto* zone) { return detail::Lists(zone->areaids, areaid); });
}

void OllaStageZoneConfig::InitInstance() { ReadTable("OllaZone", &OllaStageZoneConfig::id); }

void OllaZonePosConfig::InitInstance() { ReadTable("OllaZonePos", &OllaZonePosConfig::id); }

void OllaPostConfig::InitInstance() { ReadTable("OllaPost", &OllaPostConfig::ID); }

void OllaEventConfig::InitInstance() { ReadTable("OllaEvent", &OllaEventConfig::ID); }

void OllaConditionConfig::InitInstance() { ReadTable("OllaCondition", &OllaConditionConfig::ID); }

void OllaDlgConfig::InitInstance() { ReadTable("OllaDlg", &OllaDlgConfig::HID, &OllaDlgConfig::StageID); }

}  // namespace vorda
