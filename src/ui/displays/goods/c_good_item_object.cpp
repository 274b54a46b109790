#include "ui/displays/goods/c_good_item_object.h"

#include "design/items/item_config.h"
#include "engine/ui/text/text.h"

namespace vorda {

void CGoodItemObject::Load_GOODS() {
  itemID = _ItemConfig->ItemID;
  txtNum->SetText(std::to_string(_Count));
  // One of a kind needs no count.
  const bool showsCount = _Count > 1;
  txtNum->GetGameObject()->SetActive(showsCount);
  numbg->SetActive(showsCount);
  // TODO(CGoodItemObject): the marks of each kind of item: level, stars, recipe, class and relation.
}

}  // namespace vorda
