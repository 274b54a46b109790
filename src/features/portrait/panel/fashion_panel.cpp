/*
 * Binds two buttons that look up their figures in the scene by name at the moment of the click, so
 * no figure has to exist while the panel is being set up.
 */
#include "features/portrait/panel/fashion_panel.h"

#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/skeleton/insight.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

// Null when no object has the name, so the result needs a test before use.
template <class T>
Handle<T> FindOn(std::string_view objectName) {
  const Handle<GameObject> object = engine::Scenes::FindObject(objectName);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

int FashionPanel::GetLayout() const { return 100; }

void FashionPanel::OnReady() {
  WeaponButton->AddClickEvent(Bind(this, &FashionPanel::OnWeapon));
  ExternalWeaponButton->AddClickEvent(Bind(this, &FashionPanel::OnExternalWeapon));
}

void FashionPanel::OnWeapon() {
  _InsightFigureA = FindOn<Insight>("figure_a");
  // The null test comes first because the figure may not be in the scene.
  if (_InsightFigureA && _InsightFigureA->ReceiveClick(vorda::ESkin::Clothes_B, ESlot::Weapon)) InvokeDataRefresh();
}

void FashionPanel::OnExternalWeapon() {
  _InsightFigureB = FindOn<Insight>("figure_b");
  _SkeletonAnimation = FindOn<engine::SkeletonAnimation>("figure_b_weapon");
}

}  // namespace vorda
