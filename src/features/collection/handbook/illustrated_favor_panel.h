// The handbook's favor page: what a heroine tells, and says, as her favor grows.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class CBBridgeButton;

class IllustratedFavorPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// Lists her entries by favor level, each with the voice lines of that level; then runs the page's script.
  void showFavorDetail(int heroID);

  BIND Handle<CBBridgeButton> closeFavorPanel;
  BIND_PATH("list/Viewport/Content") Handle<RectTransform> favorItemList;
  BIND_INACTIVE Handle<GameObject> favorInfoItem;
  BIND_INACTIVE Handle<GameObject> favorInfoLine;

  int heroID = 0;

 protected:
  void OnReady() override;

 private:
  Handle<GameObject> AddLine(bool isTitle, const std::string& text);
};

}  // namespace vorda
