// The backlog of the story that is playing, and the viewer of one gallery picture.
#pragma once

#include <memory>

#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace vorda {

class AvgReviewPanel;
class TalkMeta;

/// The lines that have passed so far in the running story, speaker and text, opened at the latest. Its template closes
/// it.
class AvgReviewPanel : public CBBridgePanelBase {
 public:
  /// One passed line.
  class TalkView : public GridItem<std::shared_ptr<TalkMeta>, AvgReviewPanel> {
   public:
    BIND_NAMED("txtName") Handle<engine::Text> roleName;
    BIND Handle<engine::Text> txtTalk;

   protected:
    void OnData() override;
  };

  /// Shows the story panel's lines as they are now.
  void Resort();

  BIND_INACTIVE BIND_NAMED("emptyTips") Handle<Transform> emptyTipsTrans;
  BIND Handle<GridListPanel<TalkView>> grid;

 protected:
  /// Binds nothing of its own: its template closes it. Scripts may hot-fix it.
  void OnReady() override;
  void OnShow() override;
};

/// One gallery picture over the whole screen; a tap on it closes it.
class CgPanel : public CBBridgePanelBase {
 public:
  /// An id without a row leaves the picture as it is.
  void SetCg(int cgId);

  BIND Handle<engine::Image> imgCg;

 protected:
  void OnReady() override;
  int GetLayout() const override;
};

}  // namespace vorda
