#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Animator;
}

namespace vorda {

/// Sliding doors that hide a change of scene. Close them, change the scene in the callback, and open them again with
/// `bCloseAfterFinish`.
class NewOpenDoorPanel : public CBBridgePanelBase {
 public:
  /// The callback comes half a second after the doors have stopped, even if the panel has gone by then.
  void PlayDoorAnimation(bool bOpen, Action<> OnFinishCallback, bool bCloseAfterFinish);

  BIND Handle<engine::Animator> animator;

 private:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

  /// The length of the doors' clip.
  float m_doorAnimTime = 0;
};

}  // namespace vorda
