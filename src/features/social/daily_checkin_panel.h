// The daily check-in that greets the player in the home base: her heroine beside today's gift, a wish of hers that
// counts the days, and the gift that the next milestone day adds.
#pragma once

#include <string>

#include "design/items/item.h"
#include "engine/scene/routine.h"
#include "net/records/activity_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// It sends nothing: it shows the server's answer to the check-in, and hands out its rewards when its opening
/// animation raises its clip event. Until then the OK button does nothing.
class DailyCheckinPanel : public CBBridgePanelBase {
 public:
  static constexpr char todayGiftPath[] = "effect/prefabe/uieffect_TodayGift";

  static void Show(const Game::LongSigninData& data);

  void SetDetail(const Game::LongSigninData& data);
  using CBBridgePanelBase::OnAnimatorEvent;
  /// The opening animation's clip event, raised on the panel's own object; its tag is not read.
  void OnAnimatorEvent(int tag);
  void onClose();

  /// Today's gifts, followed on a milestone day by the special ones.
  static ItemList Rewards(const Game::LongSigninData& data);

  BIND Handle<engine::Image> chara;
  BIND Handle<engine::Text> txtTitle;
  BIND Handle<engine::Text> txtTotalDay;
  BIND Handle<RectTransform> todayGift;
  BIND_INACTIVE Handle<RectTransform> TotalGift;
  BIND_INACTIVE Handle<RectTransform> TotalGift1;
  BIND_INACTIVE Handle<RectTransform> TotalGift2;
  BIND Handle<RectTransform> TotalGiftPack;
  BIND Handle<engine::Text> txtSupriseTips;
  BIND Handle<CBBridgeButton> btnOK;
  BIND Handle<CBBridgeButton> btnSupriseGiftPack;
  BIND_INACTIVE Handle<RectTransform> detailGitf;
  BIND Handle<engine::Image> imgItem1;
  BIND Handle<engine::Text> txtItem1Name;
  BIND Handle<engine::Text> txtItem1Count;
  BIND Handle<engine::Image> imgItem2;
  BIND Handle<engine::Text> txtItem2Name;
  BIND Handle<engine::Text> txtItem2Count;
  BIND_INACTIVE Handle<CBBridgeButton> btnDetailClose;
  BIND Handle<engine::Text> txtCharaLine;
  BIND Handle<engine::Text> txtGiftCountTemplet;

  /// The answer shown.
  Game::LongSigninData data;

 protected:
  void OnReady() override;
  void OnShow() override;
  int GetLayout() const override;

 private:
  static Routine GiftAppear(Handle<DailyCheckinPanel> panel);
  void FillSpecialDetail(int index, Handle<engine::Image> icon, Handle<engine::Text> name, Handle<engine::Text> count);
  void FillGiftPack();
  bool IsMilestoneDay() const;

  RoutineHandle _appearCoroutineID;
};

}  // namespace vorda
