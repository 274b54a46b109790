// The gacha screen. Its script builds the pool pages and picks the pool; this class checks the cost, asks the server
// for the draw and hands the result to the reveal.
#pragma once

#include "engine/object/global.h"
#include "engine/ui/text/text.h"
#include "net/records/gacha_records.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class CBBridgeButton;
class CBBridgeInput;
class LotteryConfig;

/// The screen blocks itself from the moment a draw is asked for until the reveal closes, or the draw is refused.
class LotteryPanel : public CBBridgePanelBase {
 public:
  /// The pool page that the script shows first. Set just before opening the screen; it falls back to 0 whenever the
  /// screen goes inactive.
  static inline int lotteryOffset = engine::FirstValue<lotteryOffset>(0);

  void OnOneClick();
  void OnTenClick();
  /// Checks the first cost of the pool's ten-draw or single row, and draws or offers a way to the cost.
  void DoLottery(bool ten);
  /// The draw's answer: the reveal shows it.
  void ProtocolCallback(int lotteryType, const Game::LotteryDataList& itemList);
  void DisableClick();
  void EnableClick();
  void OnGetPanelClose();

  BIND_INACTIVE Handle<GameObject> clickmask;
  BIND Handle<GameObject> GMGO;
  BIND Handle<CBBridgeButton> GMButton;
  BIND Handle<CBBridgeInput> GMCard;
  /// The shown pool's rows, which the script writes.
  LotteryConfig* dataOne = nullptr;
  LotteryConfig* dataTen = nullptr;

 protected:
  void OnReady() override;
  void onUnActive() override;
  void OnDispose() override;
  void BackShow() override;
  void OnShow() override;
  void OnHide() override;
  int GetLayout() const override;
  void OnShowFromCache() override;
  void OnHideFromCache() override;

 private:
  /// Opens the reveal, whose script lights the way and then sends the draw.
  void StartDraw(const LotteryConfig* row);
  void Send(const LotteryConfig* row);
  /// The server refused: no result will come for the reveal.
  void OnRefused();
};

/// A cost question that only the gacha's script opens.
class DialogPanelLottery : public CBBridgePanelBase {
 public:
  static void Show(int cost_num, Action<> onOk, Action<> onCancel);
  void ToolText(const std::string& msg);

  BIND Handle<engine::Text> txtContent;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnSubmitSakura;
  BIND Handle<engine::Text> cost;
  Action<> onCancel;
  Action<> onOk;

 protected:
  void OnReady() override;
  int GetLayout() const override;
};

}  // namespace vorda
