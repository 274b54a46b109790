#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class Image;
class MoviePlayer;
class RawImage;
class RectTransform;
struct SceneLoad;
}  // namespace engine

namespace vorda {

/// The first scene's one component. It shows the splash movie, when the package has one, then the splash pictures one
/// after the other, while the start-up scene loads behind them. The start-up scene may take over once the last
/// picture begins to fade, so that the player sees neither a half-built scene nor a black screen.
class RWSplashScreens : public Component {
 public:
  enum class FadeStatus { None, FadeIn, FadeWaiting, FadeOut, FadeFinish };

  static constexpr char kStartupScene[] = "StartupScene";
  /// The first picture's fade-in, and the movie's fade-out.
  static constexpr float kFadeInSeconds = 0.8f;

  Routine LoadScene(std::string sceneName);
  /// Cover-fits a picture to the canvas on a phone or in the editor.
  void ProcessBgImg(Handle<engine::Image> img);
  void ProcessBgImg_for_android(Handle<engine::Image> img);
  /// Stretches a picture to the canvas.
  void ProcessBgImg_for_ios(Handle<engine::Image> img);
  void ScaleRawImage();
  void InitSplashScreens();
  void StartSplashScreens();
  void EndReached(Handle<engine::MoviePlayer> vPlayer);
  void UpdateSplashAlpha(Handle<engine::Image> img);

  Handle<engine::RectTransform> canvasRT;
  /// Only checked: the scene that follows is always the start-up scene.
  std::string levelToLoad;
  /// Each picture's fade-out, and how long it is held before, in seconds.
  float m_fadeSpeed = 0.5f;
  float m_waitTime = 1.5f;
  engine::Ease easeType = engine::Ease::Linear;
  Handle<engine::Image> splashImage;
  /// The movie's surface.
  Handle<engine::RawImage> rawImage;

  TRANSIENT FadeStatus m_status = FadeStatus::None;
  TRANSIENT std::vector<std::string> imgNamelist;
  TRANSIENT std::vector<Handle<engine::Image>> imgList;
  TRANSIENT int imgIndex = 0;
  TRANSIENT float timeFadingInFinished = 0;
  TRANSIENT std::shared_ptr<engine::SceneLoad> asyncOperation;
  TRANSIENT Handle<engine::CanvasGroup> cg;
  TRANSIENT Handle<engine::MoviePlayer> vPlayer;

 private:
  void OnCreate() override;
  void OnFrame() override;
  /// Lets the start-up scene take over, at once or as soon as its load has begun.
  void PermitActivation();
  void CoverFit(Handle<engine::RectTransform> rect, engine::Vector2 pictureSize) const;

  TRANSIENT bool isActivationPermitted = false;
};

}  // namespace vorda
