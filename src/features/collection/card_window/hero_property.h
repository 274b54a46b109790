// The tabs of the card window.
#pragma once

#include <vector>

#include "ui/framework/panel/sub_panel.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {

class ButtonGroupEx;
class CardBreakOut;
class CardProperty;
class CardSkill;
class CardStarUp;
class CardWeapon;
class HeroAttributesDisplayPanel;
class GrowRoadDetailPanel;

/// The tab bar of the card window and the views under it. A view is made the first time its tab shows and is kept
/// until the host goes; the star-up and weapon tabs wait for their functions.
class HeroProperty : public SubPanel<GrowRoadDetailPanel> {
 public:
  static constexpr int kStarUpTab = 2;
  static constexpr int kWeaponTab = 3;

  using SubPanel::Show;
  /// Shows the host on `tabIndex`, as a tap on that tab would.
  void Show(int tabIndex);
  /// Refreshes the visible tab and the red dots for the window's card.
  void Fresh();
  void Close();
  void OnBtnGroupClick(int index);

  int TabIndex() const { return tabIndex; }
  // The views, each made when it is first asked for.
  Handle<CardProperty> propertyInfo();
  Handle<CardSkill> skillInfo();
  Handle<CardBreakOut> breakOut();
  Handle<CardStarUp> starupInfo();
  Handle<HeroAttributesDisplayPanel> HeroAttributesDisplay();
  Handle<CardWeapon> weaponInfo();

  Handle<ButtonGroupEx> btnGroup;
  Handle<Transform> child;
  Handle<engine::Image> imgStarUpRed;
  Handle<engine::Image> imgWeaponRed;
  Handle<engine::Image> imgSkillRed;

 protected:
  void OnReady() override;
  void OnDispose() override;

 private:
  /// The views of a tab, made when they are first asked for.
  std::vector<Handle<CBBridgePanelBase>> TabViews(int tab);
  Handle<CBBridgePanelBase> OpenView(const std::string& panelName);
  /// The cached view of that class, opened under the tab area the first time.
  template <class View>
  Handle<View> ViewOf(Handle<View>& cached, const std::string& panelName);
  void ShowTab(int tab, bool show);
  void FreshTab();
  void GreyTab(int tab, int functionID);

  Handle<CardProperty> _CardProperty;
  Handle<CardSkill> _skillInfo;
  Handle<CardBreakOut> _breakOut;
  Handle<CardStarUp> _starupInfo;
  Handle<HeroAttributesDisplayPanel> m_heroAttributesDisplay;
  Handle<CardWeapon> _weaponInfo;
  int tabIndex = -1;
};

}  // namespace vorda
