// The preview movie of a skill.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class SkillConfig;

/// Plays a skill's preview movie with the skill's name; once it has ended it can be played again.
class SkillPreviewPanel : public CBBridgePanelBase {
 public:
  /// Every skill plays this one.
  static constexpr char OPVideoPath[] = "movie/movie_1.usm";

  static void PlaySkillPreview(const SkillConfig* config);
  void SetSkillConfig(const SkillConfig* config);
  /// Nothing without a skill.
  void Play();
  void OnMovieEnd();
  void OnReplay();
  void OnClose();

  BIND Handle<engine::Text> txtSkillName;
  BIND Handle<engine::Image> imgTarget;
  BIND_INACTIVE Handle<CBBridgeButton> btnReplay;
  BIND Handle<CBBridgeButton> btnBack;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  const SkillConfig* _Config = nullptr;
};

}  // namespace vorda
