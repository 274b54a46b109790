// What tells the player something without asking: the toast, floating tips and the notes of a collection.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class AnimatorEvent;
class CBBridgeButton;
class CBBridgeLabel;

/// A line of text on a background that grows with it. It stays until the player taps the screen.
class TipsToolPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// `msgID` is that of the server's message that it shows, or -1 for a text of the client's.
  static void Show(const std::string& text, int64_t msgID);
  void ToolText(const std::string& msg);

  BIND Handle<CBBridgeLabel> message;
  /// Left as the template has it.
  BIND Handle<engine::Text> tittle;
  BIND Handle<engine::Image> bg;
  BIND Handle<CBBridgeButton> screenBtn;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;

 private:
  void OnScreenTap();

  float defaultWidth = 0;
  int64_t msgID = -1;
};

/// One floating tip.
class PopTipsPanelMono : public Component {
 public:
  void Show(const std::string& text, Action<> onOk);

  Handle<engine::Text> txtContent;
  Handle<AnimatorEvent> animatorEvent;
};

/// Short texts that float up one after another and go.
class PopTipsPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// `onOk` runs when the tip has gone.
  static void Show(const std::string& text, Action<> onOk);
  static void ShowLua(const std::string& text);
  /// 1.5 s apart; `onOk` runs once, after the last.
  static void ShowList(std::vector<std::string> text, Action<> onOk);

  /// The pattern, which stays hidden.
  BIND_INACTIVE BIND_NAMED("template") Handle<PopTipsPanelMono> tipTemplate;

 protected:
  int GetLayout() const override;

 private:
  /// A copy of the pattern, in its place, with the text.
  Handle<PopTipsPanelMono> Float(const std::string& text, Action<> onEnd);
  void FloatFrom(std::vector<std::string> texts, size_t index, Action<> onOk);
  void FinishOne(const Action<>& onOk);

  /// The tips still floating. The panel goes with the last.
  int floating = 0;
};

/// A card announcing something newly collected.
class CollectTipsPanelMono : public Component {
 public:
  void Show(const std::string& title, const std::string& contentText, const std::string& imgPath, Action<> onOk);

  Handle<engine::Text> txtType;
  Handle<engine::Text> txtContent;
  Handle<engine::Image> img;
  Handle<AnimatorEvent> animatorEvent;
};

/// The cards of what the player has just collected, stacked downwards.
class CollectTipsPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Ids of the collection tips table. Each is shown once while the panel lives.
  static void Show(int id, Action<> onOk);
  static void ShowLua(int id);

  /// The pattern, which stays hidden.
  BIND_INACTIVE BIND_NAMED("template") Handle<CollectTipsPanelMono> tipTemplate;
  BIND Handle<RectTransform> obj;
  /// The step between stacked cards.
  float y = -130;

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;

 private:
  /// The routine that places and plays the card of that id.
  Routine ShowTips(int id, Action<> onOk);
  void Start(int id, Action<> onOk);
  void FinishOne(const Action<>& onOk);

  int tipsCount = 0;
  /// The routine of each id shown while the panel lives.
  std::map<int, RoutineHandle> diclist;
  /// The caller's callback of each id, for the routine that starts again when the panel is shown again.
  UNREFLECTED std::map<int, Action<>> callbacks;
};

}  // namespace vorda
