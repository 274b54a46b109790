/*
 * Switches between the tabs of a card's detail panel, refuses tabs whose function is locked, and
 * sets the red marks from the panel's card. Show reveals the section, selects a tab and calls
 * Fresh; a tap arrives in OnBtnGroupClick, which hides the old tab's views and shows the new ones.
 * TabViews maps a tab to its views, and tabIndex remembers the current tab for FreshTab. OnReady
 * must run first, because it takes the widgets from parentPanel.
 */
#include "features/collection/hero_property.h"

#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "features/collection/card_star_up.h"
#include "features/collection/grow_road_detail_panel.h"
#include "features/guide/guide_manager.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {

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
  // The field is tested directly, because starupInfo() would open the view just to close it. The
  // cancel matches the InitOver trigger raised when the view was made.
  if (_starupInfo) {
    GuideManager::RaiseTriggerCancel("CardStarUp");
    _starupInfo->Close();
  }
  // TODO(CardProperty), TODO(CardWeapon), TODO(CardSkill), TODO(CardBreakOut), TODO(HeroAttributesDisplayPanel):
  // close each view that was made; the weapon view cancels its guide trigger first while the tutorial runs.
}

void HeroProperty::Show(int index) {
  SubPanel::Show();
  parentPanel->btnGroup->SetActive(true);
  child->GetGameObject()->SetActive(true);
  GreyTab(kStarUpTab, FunctionID::FunctionID_Upgrade);
  GreyTab(kWeaponTab, FunctionID::FunctionID_Weapon);
  btnGroup->SetTags(index);
  Fresh();
}

// Changes only the look; OnBtnGroupClick does the refusing. A null material restores the default,
// so a function unlocked since then loses its grey on the next Show.
void HeroProperty::GreyTab(int tab, int functionID) {
  const Handle<engine::Image> face = btnGroup->Item(tab)->GetGameObject()->GetComponent<engine::Image>();
  if (!face) return;
  const bool locked = PlayerResources::Instance()->IsFunctionLocked(functionID, false);
  face->SetMaterial(locked ? PlayerResources::Instance()->Gray() : nullptr);
}

// Only hides the section. The views and tabIndex are kept for the next Show.
void HeroProperty::Close() {
  parentPanel->btnGroup->SetActive(false);
  child->GetGameObject()->SetActive(false);
}

void HeroProperty::Fresh() {
  // Runs before the card check, so the tab is refreshed even without a card, while the red marks
  // then keep their last state.
  FreshTab();
  const std::shared_ptr<Card> card = parentPanel->card();
  if (!card) return;
  imgStarUpRed->GetGameObject()->SetActive(card->CanStarUp());
  imgSkillRed->GetGameObject()->SetActive(card->CanChangeSkin());
  const bool weaponLocked = PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Weapon, false);
  imgWeaponRed->GetGameObject()->SetActive(!weaponLocked && card->ShowWeaponRedPoint());
}

void HeroProperty::OnBtnGroupClick(int index) {
  // Gives 0 for a tab that no function guards, so such a tab skips the lock test.
  const auto lockedBy = [](int tab) {
    return tab == kStarUpTab ? FunctionID::FunctionID_Upgrade : tab == kWeaponTab ? FunctionID::FunctionID_Weapon : 0;
  };
  // A refused tap leaves before tabIndex changes, so the views on screen stay.
  if (lockedBy(index) != 0 && PlayerResources::Instance()->IsFunctionLocked(lockedBy(index), true)) {
    btnGroup->Backout();
    return;
  }
  if (index == tabIndex) return;
  // A negative index means that no tab has been shown yet, so there is nothing to hide.
  if (tabIndex >= 0) ShowTab(tabIndex, false);
  tabIndex = index;
  ShowTab(tabIndex, true);
}

// Works on a list because one tab may hold several views; an empty list does nothing.
void HeroProperty::ShowTab(int tab, bool show) {
  for (const Handle<CBBridgePanelBase> view : TabViews(tab)) show ? view->Active() : view->UnActive();
}

std::vector<Handle<CBBridgePanelBase>> HeroProperty::TabViews(int tab) {
  switch (tab) {
    case 0:
      // TODO(CardProperty): the property view, "CardProperty".
      return {};
    case 1:
      // TODO(CardSkill), TODO(CardBreakOut): the skills view and the break-out view, shown together.
      return {};
    case kStarUpTab: return {starupInfo()};
    case kWeaponTab:
      // TODO(CardWeapon): the weapon view, "CardWeapon": ActivityHelper::CheckActivityShow(12, -1) and the guide's
      // InitOver trigger when it is made. Until then the tab shows nothing.
      return {};
    case 4:
      // TODO(HeroAttributesDisplayPanel): the attributes view.
      return {};
    default: return {};
  }
}

// Opens the view on first use and keeps it, so the guide's trigger is raised once per view and not
// on each visit.
Handle<CardStarUp> HeroProperty::starupInfo() {
  if (!_starupInfo) {
    _starupInfo = OpenView("CardStarUp").As<CardStarUp>();
    if (!_starupInfo) throw std::logic_error("CardStarUp is of another class");
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, "CardStarUp");
  }
  return _starupInfo;
}

// Throws instead of returning null, so callers can use the result unchecked.
Handle<CBBridgePanelBase> HeroProperty::OpenView(const std::string& panelName) {
  const Handle<CBBridgePanelBase> view =
      CBGameUIManager::Instance()
          ->OpenWindow(panelName, false, false, nullptr, false, -1, "GrowRoadDetailPanel")
          .As<CBBridgePanelBase>();
  if (!view) throw std::logic_error(panelName + " is no panel");
  // Passing false keeps the view's local placement under its new parent instead of its place in
  // the world.
  view->GetRectTransform()->SetParent(child, false);
  return view;
}

void HeroProperty::FreshTab() {
  if (tabIndex == kStarUpTab) starupInfo()->Fresh();
  // TODO(CardProperty), TODO(CardSkill), TODO(CardBreakOut), TODO(CardWeapon), TODO(HeroAttributesDisplayPanel):
  // refresh the visible one.
}

}  // namespace vorda
