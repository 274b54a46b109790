// The card window: one owned card of a list, her portrait and her tabs, paged through by swipes and arrows.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/sub_panel.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;
class HeroProperty;
class InfoItem;
class StarsLevel;
struct CBEvent;

/// Shows `card` of `_CardList`, with the tab host below the portrait. The list is the caller's, in the caller's order;
/// paging wraps at both ends. Tabs read the card they show from `card`.
class GrowRoadDetailPanel : public CBBridgePanelBase {
 public:
  using CardList = std::vector<std::shared_ptr<Card>>;

  /// The arrows answer at most once in this many seconds, and not this soon after the window is ready.
  static constexpr double kArrowInterval = 0.5;
  /// A swipe over the portrait pages only when it travels further than this.
  static constexpr float kSwipeDistance = 50;

  /// Redraws the open window, if one is open. With `updateList` the list is first built again from the hero list's
  /// filter and order, keeping the shown card when it is still there.
  static void FreshPanel(bool updateList);

  /// Shows `_list[_index]`; an index outside the list changes nothing. An empty `_close` keeps the earlier one.
  void Fresh(CardList _list, int _index, Action<> _close);
  /// Hides the portrait and shows the tabs on `tabIndex`: 0 property, 1 skills, 2 star-up, 3 weapon, 4 attributes.
  void ShowProperty(int tabIndex);
  void FreshCard(const std::shared_ptr<Card>& card);
  void FreshLeft();
  void FreshRight();
  /// Borrows the portrait's dialogue bubble for the window.
  void UpdateDlg();
  void onDragEnd(Handle<GameObject> go, const UiPointerEvent& eventData);
  void onCloseClick(const CBEvent& e);
  void onPropertyClick(const CBEvent& e);
  /// Opens a hero-information entry that is still covered.
  void onClick(Handle<InfoItem> item);

  /// The shown card, or null when the index is outside the list.
  std::shared_ptr<Card> card() const;
  const CardList& Cards() const { return _CardList; }
  int Index() const { return _Index; }

  BIND Handle<Transform> heroPainting;
  BIND Handle<engine::RawImage> imgArtist;
  BIND Handle<CBBridgeButton> btnBody;
  BIND Handle<CBBridgeButton> btnLeft;
  BIND Handle<CBBridgeButton> btnRight;
  BIND Handle<engine::Text> txtHeroName;
  BIND Handle<StarsLevel> heroStars;
  BIND Handle<engine::Image> imgCardRarity;
  BIND Handle<engine::Image> imgCardRarityType;
  BIND Handle<CBBridgeButton> btnLock;
  BIND Handle<CBBridgeButton> btnInherit;
  BIND Handle<CBBridgeButton> btnIllustrate;
  BIND Handle<CBBridgeButton> btnCardBook;
  BIND Handle<CBBridgeButton> btnComment;
  BIND Handle<GameObject> btnGroup;
  BIND Handle<Transform> child;
  BIND_INACTIVE Handle<engine::Image> imgWeaponRed;
  BIND_INACTIVE Handle<engine::Image> imgStarUpRed;
  BIND_INACTIVE Handle<engine::Image> imgSkillRed;
  BIND Handle<HeroProperty> PropertyPanel;
  BIND Handle<Transform> infoBg;
  BIND_INACTIVE Handle<Transform> propertyBg;
  BIND Handle<CBBridgeButton> btnBack;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void OnDispose() override;
  void BackShow() override;

 private:
  void Page(int step);
  void OnArrow(int step);
  void OnBodyClick();
  void OnLock();
  void OnLockChanged();
  /// Takes the window's cards from the store again once a reconnect's login has brought them anew.
  void OnReconnected(const CBEvent&);
  void ShowLockImage(const Card& shown);
  void OnInherit();
  void OnIllustrate();
  void OnCardBook();
  void OnComment();
  void ReleasePortrait();

  CardList _CardList;
  int _Index = 0;
  int _HeorID = -1;
  Action<> CloseAction;
  Vector2 lastDlgPostion{0};
  Handle<Transform> lastDlgParent;
  double lastClickTime = 0;
};

}  // namespace vorda
