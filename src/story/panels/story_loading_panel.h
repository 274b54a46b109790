#pragma once

#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class StoryConfig;

/// Covers the screen while a finished main story waits for the server. Without an answer in about half a minute it
/// hands the player to the way back to the login.
class StoryLoadingPanel : public CBBridgePanelBase {
 public:
  static constexpr float kIndicatorDelay = 1;
  static constexpr float kPatience = 30;

  BIND_INACTIVE Handle<Transform> loading;

 protected:
  bool IgnoreLayerCount() const override;
  void OnShow() override;
  void OnHide() override;

 private:
  Routine ShowRoutine();

  RoutineHandle _routine;
};

/// A notice in place of a story: the story's warning and one button.
class StoryNullPanel : public CBBridgePanelBase {
 public:
  static void Show(const StoryConfig& sc, Action<> onOk);

  BIND Handle<engine::Text> txtContent;
  BIND Handle<CBBridgeButton> btnOk;

 protected:
  void OnReady() override;

 private:
  void OnOk();

  Action<> onOk;
};

}  // namespace vorda
