// Small panels of information that a screen opens over itself: a stage's stars and drops, and a recovery bubble.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class ItemGrid;
class StageConfig;

/// One star condition of a stage: what it asks, and its reward until it is earned.
class StageStarView : public CBView {
 public:
  BIND Handle<GameObject> rtfmUndone;
  BIND Handle<engine::Image> imgIcon;
  BIND Handle<engine::Text> txtUndoneDes;
  BIND Handle<engine::Text> txtCount;
  BIND Handle<GameObject> rtfmDone;
  BIND Handle<engine::Text> txtDoneDes;
};

/// The star conditions of a stage, and what it drops.
class StageTipsPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void Show(const StageConfig* config);

  BIND Handle<CBBridgeButton> btnBlanck;
  BIND Handle<UList<StageStarView>> rtfmStarList;
  BIND Handle<GridListPanel<ItemGrid>> gridItem;

 protected:
  void OnReady() override;

 private:
  void Fill(const StageConfig& config);
};

/// A bubble with the time to the next recovery point of a resource, and to full recovery.
class RecoveryTipsPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;
  static constexpr char kTimeFormat[] = "{2:00}:{1:00}:{0:00}";

  /// `next` and `total` are server times.
  static void Show(Vector3 pos, int64_t next, int64_t total);
  static void Show1(Vector3 pos, int64_t total);

  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<GameObject> info2;
  BIND Handle<GameObject> info1;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void Start(Handle<GameObject> info, Vector3 pos, int64_t total);
  void ShowTotal(const std::string& left);
  void StopCountdowns();

  Handle<engine::Text> nextTime;
  Handle<engine::Text> totalTime;
  std::string nextTimeStr;
};

/// Plays an effect of the built-in resources over the screen; scripts open it.
class SeeSBRefreshPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// `onOk` is not called.
  void Show(const std::string& text, Action<> onOk);
  void Play(const std::string& path);

 protected:
  int GetLayout() const override;
  bool IgnoreLayerCount() const override;

 private:
  Handle<GameObject> go;
};

}  // namespace vorda
