#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class PopTipsPanelMono;

/// Tells how much favor a heroine has just gained: a rising tip, and on request a small favor card whose bar fills from
/// where it was to where it is now. Any feature pops it through `Show`, without holding the panel.
class AddFavorPopPanel : public CBBridgePanelBase {
 public:
  /// `onOk` runs when the popup is done, or at once when nothing is popped; not at all without the heroine.
  static void Show(int addFavor, int heroID, Action<> onOk, bool showFavorInfo, float waitSeconds);
  /// Ends a running favor card early, without its `onOk`.
  static void Stop();

  void RefreshFavorInfo(int heroID, int addFavor, bool showPreFavor);
  /// The favor card: as it was, the tip, then as it is now, fading out; `onOk` and the close come last. It runs on the
  /// shared routine host, and stops where the panel has gone.
  Routine ShowFavorInfoCoroutine(int heroID, int addFavor, std::string tips, Action<> onOk, float waitSeconds);

  /// The rising tip; each tip shown is a copy of it.
  BIND_INACTIVE BIND_NAMED("template") KNOWN_AS("template") Handle<PopTipsPanelMono> tipTemplate;
  BIND_INACTIVE Handle<engine::CanvasGroup> favorNew;
  BIND_NAMED("favormax") Handle<engine::Image> imgFavorMax;
  BIND_NAMED("Img_favorstage") Handle<engine::Image> imgFavorstage;
  BIND_NAMED("fatigueRate") Handle<engine::Text> fatigueRateText;

 protected:
  int GetLayout() const override;

 private:
  /// Holds the panel by handle, since the host outlives it.
  static Routine FavorInfoSequence(Handle<AddFavorPopPanel> self, int heroID, int addFavor, std::string tips,
                                   Action<> onOk, float waitSeconds);
  static RoutineHandle _showCoroutineId;
  void PopTip(const std::string& text, Action<> done);
  void ShowLevel(int level, int favorNum, int need, int favorLevelMax);
  Handle<engine::Image> Bar() const;

  static constexpr float kBarSeconds = 0.25f;
};

}  // namespace vorda
