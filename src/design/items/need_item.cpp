/*
 * Answers an ingredient's counts and texts by building a temporary `Item` as a cost, so both types
 * share the same arithmetic and wording.
 */
#include "design/items/need_item.h"

#include "core/text/format.h"
#include "design/items/item_config.h"

namespace vorda {

NeedItem::NeedItem(int itemID, int count) : config(ItemConfig::_()->GetData(itemID)), needCount(count) {
  if (!config) throw TableError(Format("the needed item {0} has no row", itemID));
}

int NeedItem::OwnCount() const { return AsCost().Own(); }

bool NeedItem::MeetNeed() const { return AsCost().MeetNeed(); }

std::string NeedItem::DesCount() const { return std::to_string(needCount); }

std::string NeedItem::DesNeedCount() const { return AsCost().NeedDes(); }

std::string NeedItem::NotEnoughTips() const { return AsCost().NotEnoughTips(); }

// Built anew at each call, so a change to `needCount` shows at once.
Item NeedItem::AsCost() const { return Item(config->ItemID, needCount); }

}  // namespace vorda
