// What a reward holds: the popup of what was gained, a reward still to earn, a special prize, and a choice of one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/global.h"
#include "net/records/item_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class AchievementConfig;
class CBBridgeButton;
class Item;
class ItemTips;
class RewardConfig;
class TaskAwardConfig;

using ItemList = std::vector<std::shared_ptr<Item>>;

/// A cell of a reward's items.
class ItemGrid : public GridItem<std::shared_ptr<Item>> {
 public:
  BIND Handle<ItemTips> item;

 protected:
  void OnData() override;
};

/// Shows what the player has just gained, and calls back once it has closed.
class RewardPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Weapons first, then one entry for each other item with the counts summed; the caller's items are left as they
  /// were. A popup that is open shows this reward after its own. With nothing to show, `callback` runs at once.
  static Handle<RewardPanel> ShowReward(const ItemList& itemList, Action<> callback = nullptr, bool isGift = false,
                                        bool isextra = false, bool ishonjin = false);
  static void ShowReward(const TaskAwardConfig* config, Action<> callback);
  static void ShowReward(const RewardConfig* config, Action<> callback);
  static void ShowRewardHonjin(const RewardConfig* config, Action<> callback);
  static void ShowReward(const std::vector<Game::ItemData>& itemdatas, Action<> closeCallback);
  static void ShowExtraReward(const std::vector<Game::ItemData>& itemdatas, Action<> closeCallback);
  /// Items with the same id, weapons apart, become one.
  static ItemList Merge(const ItemList& itemList);

  /// Closes by itself after that many seconds.
  void StartAuto(float time);
  void OnClick();

  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<GridListPanel<ItemGrid>> girdItem;
  BIND Handle<engine::Image> imgReward;
  BIND Handle<engine::Image> imgGift;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void onUpdate() override;

 private:
  void Fill(ItemList items, Action<> onClose, bool isGift, bool isextra, bool ishonjin);

  Action<> callback;
  float CDTime = 0;
};

/// The items of a reward that is not given now, with whether it has been received or what earns it.
class RewardDialogPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// An OK without name or action, or a cancel without either, is hidden.
  static void Show(const ItemList& itemList, const std::optional<std::string>& title,
                   const std::optional<std::string>& status, Action<> callbackOk,
                   const std::optional<std::string>& okName, const std::optional<std::string>& cancelName,
                   Action<> callbackCancel);

  BIND Handle<CBBridgeButton> btnBlank;
  /// The caller's title, or the template's own.
  BIND_PATH("dialog/_txt_reward_dialog_title") Handle<engine::Text> txtTitle;
  BIND Handle<GridListPanel<ItemGrid>> girdItem;
  BIND Handle<engine::Text> txtStatus;
  BIND Handle<engine::Text> txtOk;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<engine::Text> txtCancel;
  BIND Handle<CBBridgeButton> btnCancel;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void ShowDeatil(const ItemList& itemList, const std::optional<std::string>& title,
                  const std::optional<std::string>& status, const std::optional<std::string>& okName,
                  const std::optional<std::string>& cancelName);
  void OnOk();
  void OnCancel();

  Action<> callbackOk;
  Action<> callbackCancel;
};

/// A prize that is no list of items: an icon with what it is.
struct RewardSpecialViewData {
  std::string iconPath;
  std::string describe;
};

class RewardSpecialItemView : public GridItem<RewardSpecialViewData> {
 public:
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtDes;

 protected:
  void OnData() override;
};

/// The popup of an achievement whose prize is special.
class RewardSpecial : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;
  using ViewData = RewardSpecialViewData;

  static void ShowReward(std::vector<ViewData> itemList, Action<> callback);
  /// Only for an achievement that gives no items.
  static void ShowReward(const AchievementConfig* config, Action<> closeCallback);
  void OnClick();

  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<GridListPanel<RewardSpecialItemView>> girdItem;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  Action<> callback;
};

class SelectRewardItemPanel;

/// One option of a gift that lets the player choose.
struct SelectRewardActData {
  int ID = 0;
  int Choiceid = 0;
  int Itemid = 0;
  int Num = 0;

  int GetOrder() const { return Choiceid + 1; }
  int CompareTo(const SelectRewardActData& other) const { return GetOrder() - other.GetOrder(); }
};

class SelectRewardActView : public GridItem<SelectRewardActData, SelectRewardItemPanel> {
 public:
  BIND Handle<RectTransform> ItemView;
  BIND_INACTIVE Handle<RectTransform> selectItem;
  BIND Handle<CBBridgeButton> btn;
  BIND Handle<CBBridgeButton> btnDetail;
  BIND Handle<engine::Text> txtItemName;

 protected:
  void OnReady() override;
  void OnData() override;
};

/// Lists what a gift offers, and asks the server for the player's choice.
class SelectRewardItemPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;
  using ActData = SelectRewardActData;
  using ActView = SelectRewardActView;

  /// `choiceAwardId` is the gift's item id.
  static void OpenSelectRewardItemPanel(int choiceAwardId);
  void FreshAct(int id);
  void onClick(Handle<ActView> target);
  void OnConfim();
  void OnClose();

  BIND Handle<CBBridgeButton> BtnClose;
  BIND Handle<CBBridgeButton> BtnConfim;
  BIND Handle<GridFormPanel<ActView>> gridSelectItem;

 protected:
  void OnReady() override;

 private:
  std::optional<ActData> m_acData;
  /// The gift whose choices the panel lists as it opens.
  static inline int m_choiceAwardId = engine::FirstValue<m_choiceAwardId>(0);
};

}  // namespace vorda
