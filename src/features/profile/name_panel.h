// Where a new player chooses the name that the others will see.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class CBBridgeButton;
class CBBridgeInput;
struct CBEvent;

/// Asks for a name while the player still has the server's placeholder. A name is typed or drawn from the name
/// lists, measured, and sent; once the server has stored it, `OnClose` runs and the panel closes.
class NamePanel : public CBBridgePanelBase {
 public:
  /// A drawn name that passes the word filter, or the last one drawn when none of the allowed draws does.
  static std::string GetValidRandomName();

  BIND Handle<GameObject> nameframe;
  BIND Handle<CBBridgeButton> btnRandom;
  BIND Handle<CBBridgeButton> btnOK;
  BIND Handle<CBBridgeInput> inputName;
  /// Runs once, when the server has stored the name.
  Action<> OnClose;

 protected:
  void OnReady() override;
  void OnDispose() override;
  void OnHide() override;

 private:
  /// Resumes the opener at once and closes the panel a moment later.
  Routine ShowCoroutine();
  void OnRandom();
  void OnSend();
  void OnServerNameOK(const CBEvent& e);
};

}  // namespace vorda
