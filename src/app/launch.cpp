#include "app/launch.h"

#include "core/scene/util_scene.h"
#include "design/interface/panel_configs.h"
#include "engine/object/global.h"
#include "ui/framework/ports.h"

namespace vorda {

void LaunchGame() {
  engine::Global<UiFrameworkPorts>().notchSize = [] { return DeviceConfig::Instance()->GetNotchSize(); };
  // TODO(RWSplashScreens): load the splash scene, which loads this one.
  UtilScene::LoadScene("StartupScene", engine::SceneMode::Single, false);
}

}  // namespace vorda
