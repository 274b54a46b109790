/*
 * Holds what the kinds of item square share: the loaded item, its two sprites, the touches and the
 * item tip. Load stores the item, count and extra values, sets the sprites and then calls
 * Load_GOODS, where each kind reads those fields to fill its own parts. Touches arrive through the
 * button's click or, after AddDownEvent, through press and release; canClick governs both.
 */
#include "ui/displays/goods/c_good_base.h"

#include <utility>

#include "assets/pictures.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/widgets/button.h"
#include "ui/displays/goods/c_good_item_tip.h"

namespace vorda {

void CGoodBase::OnCreate() {
  if (_button) _button->onClick.Add(Bind(this, &CGoodBase::OnButtonClick));
}

void CGoodBase::OnFirstFrame() { Reset(); }

// The item must not be null, as its icon is read at once.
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

// Runs by itself on the first frame; a later change of canClick needs another call to reach the
// graphics. Activity_Icon keeps its own setting.
void CGoodBase::Reset() {
  for (const Handle<engine::Graphic> graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
    if (graphic->GetGameObject()->Name() != "Activity_Icon") graphic->raycastTarget = canClick;
  }
}

void CGoodBase::OnButtonClick() {
  if (!canClick) return;
  if (_ClickFunc) return _ClickFunc();
  ShowTip();
}

void CGoodBase::AddDownEvent(Handle<engine::Button> button) {
  const Handle<engine::EventTrigger> trigger = button->GetGameObject()->GetOrAddComponent<engine::EventTrigger>();
  // Keeps a second call from opening the tip twice, but also drops entries that others added to
  // this trigger.
  trigger->ClearEntries();
  trigger->AddEntry(engine::EventTriggerType::PointerUp, Bind(this, &CGoodBase::TouchUp));
  trigger->AddEntry(engine::EventTriggerType::PointerDown, Bind(this, &CGoodBase::TouchDown));
  trigger->AddEntry(engine::EventTriggerType::Drag, Bind(this, &CGoodBase::Touching));
}

void CGoodBase::TouchDown(const engine::UiPointerEvent&) { _isDown = true; }

void CGoodBase::TouchUp(const engine::UiPointerEvent&) {
  // The press ends here even if canClick is off, and a release without a press opens nothing.
  if (std::exchange(_isDown, false) && canClick) ShowTip();
}

void CGoodBase::Touching(const engine::UiPointerEvent&) {}

std::optional<int> CGoodBase::IntAt(const std::vector<Any>& objects, std::size_t index) {
  return index < objects.size() ? objects[index].As<int>() : std::nullopt;
}

std::optional<int> CGoodBase::IntAt(std::size_t index) const { return IntAt(_objects, index); }

void CGoodBase::ShowTip() const {
  if (_ItemConfig) CGoodItemTip::Open(_ItemConfig, _objects);
}

}  // namespace vorda
