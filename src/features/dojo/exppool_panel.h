// The experience pool's screen: the pool, the card to train with its bar and attributes, the training item, the
// preview of one training, and the three frames in which they are chosen.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CardConfig;
class CBBridgeButton;
class ExppoolPanel;
class ExpPoolTimeLine;
class Item;
class ItemConfig;
class UIClipMask;

/// A card in the chooser.
struct ExppoolHeroFan {
  /// The picked card first, then the rarest, then by heroine; larger keys first.
  int GetOrder() const;
  int CompareTo(const ExppoolHeroFan& other) const;

  const CardConfig* config = nullptr;
  std::shared_ptr<Card> card;
  bool isselect = false;
};

/// An item in one of the two item frames.
struct gcardData {
  const vorda::ItemConfig* ItemConfig() const;
  int Count() const;
  /// A marked entry comes first.
  int CompareTo(const gcardData& other) const;

  std::shared_ptr<Item> item;
  bool selected = false;
};
using equipData = gcardData;

class RepresentViewExppool : public GridItem<std::shared_ptr<ExppoolHeroFan>, ExppoolPanel> {
 public:
  void click();

  BIND Handle<RectTransform> imgBg;
  BIND Handle<engine::Image> imgSelect;

 protected:
  void OnReady() override;
  void OnData() override;
};

/// A training item's cell: marked when chosen, with the sign that confirming takes the item in use off.
class gcardView : public GridItem<std::shared_ptr<gcardData>, ExppoolPanel> {
 public:
  /// Draws the marks, flipping the entry's first when `revese` is true.
  void notselect(bool revese);

  BIND Handle<engine::Image> imgSelected;
  BIND Handle<CBBridgeButton> btnView;
  BIND Handle<Transform> cancel;
  BIND Handle<Transform> had;
  BIND Handle<RectTransform> framebbbbbb;

 protected:
  void OnReady() override;
  void OnData() override;
};

/// A card-experience item's cell.
class equipView : public GridItem<std::shared_ptr<equipData>, ExppoolPanel> {
 public:
  void notselect(bool reset);

  BIND Handle<engine::Image> imgSelected;
  BIND Handle<CBBridgeButton> btnView;
  /// The training item's signs, which a card-experience item leaves as they are.
  BIND_INACTIVE Handle<Transform> cancel;
  BIND_INACTIVE Handle<Transform> had;
  BIND Handle<RectTransform> framebbbbbb;

 protected:
  void OnReady() override;
  void OnData() override;
};

class ExppoolPanel : public CBBridgePanelBase {
 public:
  void RefreshAll();
  void Showtraindata();
  void ShowTrainGood();
  void ShwoHEad();
  void ShowChar();
  void ShowNextCard();
  void onGotrainClick();
  /// Plays the training that the server has accepted, over a blocker.
  void Dis();
  void DisDOne();
  void Resetttt();
  void CheckTC();

  // The card chooser.
  void onSpaClick();
  void freshlist(const std::vector<std::shared_ptr<Card>>& cs);
  void OnFilter();
  void onClick(Handle<RepresentViewExppool> target);
  void DOnbe();
  void onTrainitemClose();

  // The training-item frame.
  void onAddTrainitemClick();
  /// The frame without asking for a card first.
  void onAddequipitemClick();
  void trainsframeShow();
  void onTrainItemClick(Handle<gcardView> target);
  void TrainitemClickDone();
  void goodsClickClose();
  void clearSelectTrainGood();

  // The card-experience item frame.
  void onAddEquipClick();
  void equipframeShow();
  void onEquipSelectClick(Handle<equipView> target);
  void equipClickDone();
  void equipframeClickClose();
  void clearLastSelectEquip();

  BIND Handle<CBBridgeButton> quitButton;
  BIND Handle<CBBridgeButton> btnFilter;
  BIND_INACTIVE Handle<CBBridgeButton> Block;
  BIND Handle<Transform> traindata;
  BIND Handle<Transform> talk;
  BIND Handle<CBBridgeButton> Gotrain;
  BIND Handle<Transform> charator;
  BIND Handle<Transform> templateshow;
  BIND Handle<RectTransform> templateitemshow;
  BIND_INACTIVE Handle<Transform> SelectPanel;
  BIND Handle<GridFormPanel<RepresentViewExppool>> gridCard;
  BIND Handle<CBBridgeButton> selectdone;
  /// Clips the chooser's cards to its grid; told to measure again whenever a cell takes a card.
  Handle<UIClipMask> uiClipMask;
  BIND_INACTIVE Handle<Transform> goodsframe;
  BIND Handle<RectTransform> allInfo;
  BIND Handle<GridFormPanel<gcardView>> gridgcard;
  BIND_INACTIVE Handle<Transform> equipframe;
  BIND Handle<GridFormPanel<equipView>> gridequip;

  std::shared_ptr<ExppoolHeroFan> targetselect;
  Handle<gcardView> targetselecttraingood;
  int LastItemid = -1;
  Handle<equipView> targetselectequip;
  Handle<ExpPoolTimeLine> _ExpPoolTimeLine;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  int GetLayout() const override;

 private:
  /// The card that the screen trains: the one confirmed in the chooser.
  std::shared_ptr<Card> Confirmed() const;
  Handle<Transform> At(const Handle<Transform>& root, std::string_view path) const;
  void SetText(const Handle<Transform>& root, std::string_view path, const std::string& text) const;
};

}  // namespace vorda
