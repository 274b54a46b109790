// The question that a heroine asks in her story when she offers a task, and the player's two answers.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
}

namespace vorda {

class CBBridgeButton;
class TaskConfig;

/// Sends nothing: either answer only lets the story go on.
class SeeSbAcceptPanel : public CBBridgePanelBase {
 public:
  void Init(const TaskConfig& taskConfig, Action<> acceptCallback, Action<> rejectCallback);

  BIND Handle<CBBridgeButton> btnAccept;
  BIND Handle<engine::Text> acceptText;
  BIND Handle<CBBridgeButton> btnReject;
  BIND Handle<engine::Text> rejectText;
  BIND Handle<engine::Text> characterName;
  BIND Handle<engine::Text> talkingText;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void Answer(Action<> callback);
  void OnAccept();
  void OnReject();

  Action<> _acceptCallback;
  Action<> _rejectCallback;
};

}  // namespace vorda
