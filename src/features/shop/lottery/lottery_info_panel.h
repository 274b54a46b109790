// A gacha pool's rates and its latest draws.
#pragma once

#include <vector>

#include "design/shop/lottery_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/records/gacha_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class ScrollView;
}

namespace vorda {

class CBBridgeButton;

/// Two tabs: the rates of the pool by kind and by card, the featured cards first with their raised rate; and the
/// draws that the server reports, newest first.
class LotteryInfoPanel : public CBBridgePanelBase {
 public:
  /// One draw of the history.
  class LotteryHistory : public GridViewItem<Game::LotteryRecordData, LotteryInfoPanel> {
   public:
    BIND Handle<engine::Text> txtName;
    BIND Handle<engine::Text> txtTime;
    BIND Handle<engine::Image> card;

   protected:
    void OnData(const Game::LotteryRecordData& record) override;
  };

  /// Fills the rates and asks the server for the history.
  void Show(LotteryConfig* config);
  /// The history that the server pushed; it shows at the next switch to its tab.
  void ShowRecord(const Game::LotteryRecordListData& data);
  /// Shows the scroll hints that the two pages' positions call for. It runs every frame.
  void UpdateScrollHints();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<engine::Text> tips0Txt;
  BIND Handle<engine::Text> tipsTxt;
  BIND Handle<RectTransform> info;
  BIND_INACTIVE Handle<RectTransform> history;
  BIND Handle<GridViewPanel<LotteryHistory>> historyList;
  BIND_INACTIVE Handle<RectTransform> cardObj;
  BIND_INACTIVE Handle<RectTransform> cardObj1;
  BIND Handle<RectTransform> tips1;
  BIND Handle<RectTransform> tips2;
  BIND Handle<RectTransform> tips3;
  BIND Handle<RectTransform> top;
  BIND Handle<RectTransform> bottom;
  BIND Handle<RectTransform> bottomInfo;
  BIND Handle<RectTransform> tipsLine;
  BIND Handle<engine::ScrollView> scrollRectCard;
  Handle<engine::ScrollView> scrollRectCardInfo;

  std::vector<Game::LotteryRecordData> list;

 protected:
  void OnReady() override;

 private:
  void SelectTab(int index);
  void ShowTabState(Handle<Transform> tab, bool selected);
  void ShowRateLines(const std::vector<std::string>& lines);
  /// Lays out a copy of the template for each row, five to a line, and gives the local y of the last.
  float PlaceCards(Handle<RectTransform> cardTemplate, const std::vector<LotteryExplain::CardInfo>& rows, int poolID,
                   bool featured);

  Handle<Transform> lastSelected;
  Color _TextSelect{0.45f, 0.1f, 0.07f, 1};
  Color _TextUnselect{1, 0.9f, 0.79f, 1};
  bool showTop = false, lastShowTop = false, fisrt = true;
  bool showInfoTop = false, lastShowInfoTop = false, fisrtInfo = true;
  bool canMove = true;
};

}  // namespace vorda
