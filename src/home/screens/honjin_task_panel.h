// The offer of a heroine's home task after its story: what it asks, costs and gives, to accept or turn down.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class TaskConfig;

/// The incident manager opens it with the two things to do; a button closes it and does one of them.
class HonjinTaskPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static constexpr int kSlots = 5;

  BIND Handle<engine::Text> title;
  BIND Handle<engine::Text> actadd;
  BIND Handle<engine::Text> content;
  BIND Handle<CBBridgeButton> Rejet;
  BIND Handle<CBBridgeButton> Aplly;
  BIND Handle<engine::Image> tasktype;
  BIND Handle<engine::Text> cost;
  BIND Handle<GameObject> Content;
  BIND Handle<GameObject> saward1;
  BIND Handle<GameObject> saward2;
  BIND Handle<GameObject> saward3;
  BIND Handle<GameObject> saward4;
  BIND Handle<GameObject> saward5;

  Action<> onRejet;
  Action<> onAplly;
  const TaskConfig* config = nullptr;

  void Fresh(int taskid, Action<> accept, Action<> reject);
  void NormalAward();
  void Award(Handle<GameObject> slot, int itemid, int count);
  void ClearOldAward();

 protected:
  void OnReady() override;

 private:
  void Answer(Action<> answer);
  Handle<GameObject> Slot(int number) const;
};

}  // namespace vorda
