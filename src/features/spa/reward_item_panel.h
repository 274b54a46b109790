// What the spa's shower gel has produced, and its collection.
#pragma once

#include <optional>
#include <vector>

#include "design/items/item.h"
#include "net/records/spa_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace vorda {

class CBBridgeButton;

/// Lists the produced items and collects them. Whoever opens it is told once, when it closes.
class RewardItemPanel : public CBBridgePanelBase {
 public:
  struct ActData {
    int Itemid = 0;
    int Num = 0;

    /// The same for every entry: the list keeps the order in which the gel produced them.
    int GetOrder() const { return 1; }
    int CompareTo(const ActData& other) const { return GetOrder() - other.GetOrder(); }
  };

  class ActView : public GridItem<ActData, RewardItemPanel> {
   public:
    BIND Handle<RectTransform> ItemView;
    BIND Handle<CBBridgeButton> btn;
    BIND_INACTIVE Handle<RectTransform> selectItem;

    /// A tap: the panel hears of it, then the cell is selected.
    void click();

   protected:
    void OnReady() override;
    void OnData() override;
  };

  static void OpenRewardItemPanel(const std::vector<Game::HangDoveOPItem>& list, Action<bool> isget);
  /// The items to show, and who is told when the panel closes: set by the opener, cleared on close.
  static inline std::vector<Game::HangDoveOPItem> _list;
  static inline Action<bool> _isget;
  void onClick(Handle<ActView> view);

  BIND Handle<CBBridgeButton> BtnClose;
  BIND Handle<CBBridgeButton> BtnConfim;
  BIND Handle<GridFormPanel<ActView>> gridSelectItem;
  ItemList itemList;
  /// The entry tapped last.
  std::optional<ActData> m_acData;

 protected:
  void OnReady() override;

 private:
  void FreshAct();
  void OnConfim();
  void OnClose();
};

}  // namespace vorda
