#include "app/launch.h"

#include "core/scene/util_scene.h"

namespace vorda {

void LaunchGame() {
  // TODO(RWSplashScreens): load the splash scene, which loads this one.
  UtilScene::LoadScene("StartupScene", engine::SceneMode::Single, false);
}

}  // namespace vorda
