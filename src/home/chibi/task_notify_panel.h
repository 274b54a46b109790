// The small banner that announces a task's progress in the home base.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "home/incidents/red_alert.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class TaskNotifyMono;

/// Shows a task's description and its count against the target, with a bar, and plays its show animation.
class TaskNotifyPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// How long to wait, in seconds, before the next.
  float Show(const std::string& text, int cur, int max);
  float Play();

  BIND Handle<engine::Text> tasktarget;
  BIND Handle<engine::Image> _Slider;
  BIND Handle<engine::Text> txtProgress;

 protected:
  int GetLayout() const override { return 1005; }
  bool IgnoreLayerCount() const override { return true; }
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;

 private:
  Handle<engine::Animator> _Animator;
  Handle<TaskNotifyMono> _TaskNotifyMono;
};

/// Takes one task id a second from the hub's queue, and has the banner announce those that count items, monsters or
/// stages.
class TaskNotifyMono : public Component {
 public:
  Handle<TaskNotifyPanel> _TaskNotifyPanel;
  /// The task last looked up; empty when the id was not a task.
  HTaskCell data;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  static Routine Notifying(Handle<TaskNotifyMono> mono);

  RoutineHandle notifying;
};

}  // namespace vorda
