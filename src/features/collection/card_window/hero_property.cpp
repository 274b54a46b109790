/*
 * Switches between the tabs of the card window and keeps their views up to date. The bar, the tab
 * area and the red dots belong to the window and are borrowed in OnReady, so OnReady has to run
 * before Show, Fresh or Close. A tap goes to OnBtnGroupClick, which hides the views of the old tab
 * and shows those of the new one; tabIndex holds the current tab and is -1 until the first choice.
 * The views are opened through ViewOf when first needed, stay cached through Close, and are closed
 * in OnDispose.
 */
#include "features/collection/card_window/hero_property.h"

#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "features/collection/card_window/card_break_out.h"
#include "features/collection/card_window/card_property.h"
#include "features/collection/card_window/card_skill.h"
#include "features/collection/card_window/card_star_up.h"
#include "features/collection/card_window/card_weapon.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/card_window/hero_attributes_display_panel.h"
#include "features/guide/guide_manager.h"
#include "player/activities/activity_helper.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

constexpr int kEnhanceSaleActivity = 12;

}  // namespace

void HeroProperty::OnReady() {
  SubPanel::OnReady();
  btnGroup = parentPanel->btnGroup->GetComponent<ButtonGroupEx>();
  child = parentPanel->child;
  imgStarUpRed = parentPanel->imgStarUpRed;
  imgWeaponRed = parentPanel->imgWeaponRed;
  imgSkillRed = parentPanel->imgSkillRed;
  btnGroup->OnClick = Bind(this, &HeroProperty::OnBtnGroupClick);
}

void HeroProperty::OnDispose() {
  SubPanel::OnDispose();
  // Tests the cached fields rather than calling the accessors, which would open a missing view
  // just to close it.
  if (_CardProperty) _CardProperty->Close();
  if (_weaponInfo) {
    // Matches the trigger that weaponInfo() raised under the same name when it made the view; a
    // tab never opened has none to cancel.
    GuideManager::RaiseTriggerCancel("CardWeapon");
    _weaponInfo->Close();
  }
  if (_skillInfo) _skillInfo->Close();
  if (_starupInfo) {
    GuideManager::RaiseTriggerCancel("CardStarUp");
    _starupInfo->Close();
  }
  if (_breakOut) _breakOut->Close();
  if (m_heroAttributesDisplay) m_heroAttributesDisplay->Close();
}

void HeroProperty::Show(int index) {
  SubPanel::Show();
  parentPanel->btnGroup->SetActive(true);
  child->GetGameObject()->SetActive(true);
  GreyTab(kStarUpTab, FunctionID::FunctionID_Upgrade);
  GreyTab(kWeaponTab, FunctionID::FunctionID_Weapon);
  btnGroup->SetTags(index);
  // Needed even when the tab stays the same: OnBtnGroupClick returns early then, and this is what
  // brings the open view to the window's present card.
  Fresh();
}

void HeroProperty::GreyTab(int tab, int functionID) {
  const Handle<engine::Image> face = btnGroup->Item(tab)->GetGameObject()->GetComponent<engine::Image>();
  if (!face) return;
  const bool locked = PlayerResources::Instance()->IsFunctionLocked(functionID, false);
  face->SetMaterial(locked ? PlayerResources::Instance()->Gray() : nullptr);
}

void HeroProperty::Close() {
  parentPanel->btnGroup->SetActive(false);
  child->GetGameObject()->SetActive(false);
}

void HeroProperty::Fresh() {
  FreshTab();
  const std::shared_ptr<Card> card = parentPanel->card();
  // The tab has been refreshed even without a card; the dots then stay as they were.
  if (!card) return;
  imgStarUpRed->GetGameObject()->SetActive(card->CanStarUp());
  imgSkillRed->GetGameObject()->SetActive(card->CanChangeSkin());
  // A locked weapon tab gets no red dot, whatever the card reports.
  const bool weaponLocked = PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Weapon, false);
  imgWeaponRed->GetGameObject()->SetActive(!weaponLocked && card->ShowWeaponRedPoint());
}

void HeroProperty::OnBtnGroupClick(int index) {
  const auto lockedBy = [](int tab) {
    return tab == kStarUpTab ? FunctionID::FunctionID_Upgrade : tab == kWeaponTab ? FunctionID::FunctionID_Weapon : 0;
  };
  // A result of 0 means that no function guards the tab. For a locked one tabIndex and the visible
  // views stay as they are, and the group is told to back out.
  if (lockedBy(index) != 0 && PlayerResources::Instance()->IsFunctionLocked(lockedBy(index), true)) {
    btnGroup->Backout();
    return;
  }
  if (index == tabIndex) return;
  // From tab 1 to tab 2 this hides the skill and break-out views, then shows the star-up view; at
  // -1 nothing is open to hide.
  if (tabIndex >= 0) ShowTab(tabIndex, false);
  tabIndex = index;
  ShowTab(tabIndex, true);
}

void HeroProperty::ShowTab(int tab, bool show) {
  for (const Handle<CBBridgePanelBase> view : TabViews(tab)) show ? view->Active() : view->UnActive();
}

std::vector<Handle<CBBridgePanelBase>> HeroProperty::TabViews(int tab) {
  switch (tab) {
    case 0: return {propertyInfo()};
    case 1: return {skillInfo(), breakOut()};
    case kStarUpTab: return {starupInfo()};
    case kWeaponTab: return {weaponInfo()};
    case 4: return {HeroAttributesDisplay()};
    default: return {};
  }
}

template <class View>
Handle<View> HeroProperty::ViewOf(Handle<View>& cached, const std::string& panelName) {
  if (cached) return cached;
  cached = OpenView(panelName).As<View>();
  // Throws rather than hands out null, so callers such as FreshTab use the view without a test.
  if (!cached) throw std::logic_error(panelName + " is of another class");
  return cached;
}

Handle<CardProperty> HeroProperty::propertyInfo() { return ViewOf(_CardProperty, "CardProperty"); }

Handle<CardSkill> HeroProperty::skillInfo() { return ViewOf(_skillInfo, "CardSkill"); }

Handle<CardBreakOut> HeroProperty::breakOut() { return ViewOf(_breakOut, "CardBreakOut"); }

Handle<HeroAttributesDisplayPanel> HeroProperty::HeroAttributesDisplay() {
  return ViewOf(m_heroAttributesDisplay, "HeroAttributesDisplayPanel");
}

Handle<CardWeapon> HeroProperty::weaponInfo() {
  if (!_weaponInfo) {
    // Fills _weaponInfo through the reference, so the guide trigger below goes out only when the
    // view has just been made.
    ViewOf(_weaponInfo, "CardWeapon");
    // The enhancement sale may have begun since the card window last looked.
    ActivityHelper::CheckActivityShow(kEnhanceSaleActivity, -1);
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, "CardWeapon");
  }
  return _weaponInfo;
}

Handle<CardStarUp> HeroProperty::starupInfo() {
  if (!_starupInfo) {
    ViewOf(_starupInfo, "CardStarUp");
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, "CardStarUp");
  }
  return _starupInfo;
}

Handle<CBBridgePanelBase> HeroProperty::OpenView(const std::string& panelName) {
  const Handle<CBBridgePanelBase> view =
      CBGameUIManager::Instance()
          ->OpenWindow(panelName, false, false, nullptr, false, -1, "GrowRoadDetailPanel")
          .As<CBBridgePanelBase>();
  if (!view) throw std::logic_error(panelName + " is no panel");
  view->GetRectTransform()->SetParent(child, false);
  return view;
}

// Repeats the tab numbers of TabViews, so a new tab needs a case in both; tab 1 has two views to
// refresh.
void HeroProperty::FreshTab() {
  switch (tabIndex) {
    case 0: return propertyInfo()->Fresh();
    case 1: skillInfo()->Fresh(); return breakOut()->Fresh();
    case kStarUpTab: return starupInfo()->Fresh();
    case kWeaponTab: return weaponInfo()->Fresh();
    case 4: return HeroAttributesDisplay()->Fresh();
    default: return;
  }
}

}  // namespace vorda
