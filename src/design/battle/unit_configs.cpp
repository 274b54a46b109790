/*
 * Fills four battle lookup tables, two straight from their columns and two with a step of their
 * own before each row is added under its key.
 */
#include "design/battle/unit_configs.h"

#include "design/cards/card_tag_config.h"

namespace vorda {

void MonsterConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("MonId")) {
    if (row->isboss) row->icon = cells.String("icon");
    TryAddItem(row->monid, row);
  }
}

void MonsterTagConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("MonsterTag")) {
    // Cards convert their tags through the same object, so both share one numbering.
    row->tag = CardTagConfig::_()->tagSystem->Convert(cells.Strings("tag"));
    TryAddItem(row->monid, row);
  }
}

void ModifierTagConfig::InitInstance() { ReadTable("ModifierTag", &ModifierTagConfig::uuid); }

void ActorLinesConfig::InitInstance() { ReadTable("ActorLines", &ActorLinesConfig::Id); }

}  // namespace vorda
