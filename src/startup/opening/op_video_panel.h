#pragma once

#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
}

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;

/// The opening movie. The login plays it once per installation, before the tables load, and the login and server
/// screens replay it on request. The music pauses while it plays, and a skip ends it at once. Its first end is
/// recorded, and reported to the telemetry until the service confirms it.
class OPVideoPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static constexpr char OPWatchKey[] = "opVideoWatched";
  static constexpr char OPVideoPath[] = "movie/movie_1.usm";

  /// Whether the movie has ended or been skipped before, confirmed or not.
  static bool HasWatched();
  /// Opens the panel unless the movie was watched; then `overCallback` runs at once and nothing is returned.
  static Handle<OPVideoPanel> Show(Action<> overCallback);
  /// Plays it whatever was watched.
  static void ForceShow(Action<> overCallback);
  static bool IsOpen();
  /// Records the movie as watched and reports it, until the report is confirmed.
  static void SaveOPVideoStatus();

  void OnVideoOver();
  void OnBtnSkipClick(const CBEvent& e = {});
  /// Patch progress shown under the movie.
  void OnUpdateProcess(const std::string& msg, float process, bool isDownloading);
  void OnUpdateSpeed(const std::string& speed);
  void SetMaskObjActive();
  /// Starts the movie once the sound and movie middleware is up.
  Routine LoadVide();

  BIND Handle<engine::Image> videoRoot;
  BIND Handle<CBBridgeButton> btnSkip;
  BIND_INACTIVE Handle<GameObject> hotUpdateTrans;
  BIND Handle<CBBridgeLabel> txtTips;
  BIND Handle<CBBridgeLabel> txtSpeed;
  BIND Handle<engine::Image> imgBar;
  BIND_INACTIVE Handle<GameObject> MaskImageTop;
  BIND_INACTIVE Handle<GameObject> MaskImageRight;
  BIND_INACTIVE Handle<GameObject> MaskImageLeft;
  BIND_INACTIVE Handle<GameObject> MaskImageBottom;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  /// What runs after the movie. One slot for the whole game: each opening overwrites it.
  static Action<> _overCallback;
  static void ShowLoginScreen(bool shown);
};

}  // namespace vorda
