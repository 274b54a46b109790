#include "ui/displays/goods/c_good_base.h"

#include "assets/pictures.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/button.h"

namespace vorda {

void CGoodBase::OnCreate() {
  if (_button) _button->onClick.Add(Bind(this, &CGoodBase::OnButtonClick));
  Reset();
}

void CGoodBase::Load(const ItemConfig* c, int count, std::vector<Any> objects) {
  _ItemConfig = c;
  _Count = count;
  _objects = std::move(objects);
  imgPath = c->Icon;
  if (Item) Item->SetSprite(UtilGame::LoadAtlasSprite(Item, imgPath));
  if (Item_bgg) Item_bgg->SetSprite(UtilGame::LoadAtlasSprite(Item_bgg, c->QualityResBgg()));
  Load_GOODS();
}

void CGoodBase::Load(const ItemConfig* c, int count, Action<> clickFunc, std::vector<Any> objects) {
  _ClickFunc = std::move(clickFunc);
  Load(c, count, std::move(objects));
}

void CGoodBase::Reset() {
  for (const Handle<engine::Graphic> graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
    if (graphic->GetGameObject()->Name() != "Activity_Icon") graphic->raycastTarget = canClick;
  }
}

void CGoodBase::OnButtonClick() {
  if (!canClick) return;
  if (_ClickFunc) return _ClickFunc();
  // TODO(CGoodItemTip): open the item tip and Refresh it with _ItemConfig and _objects.
}

}  // namespace vorda
