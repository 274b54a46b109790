/*
 * Looks the settings up by name at each call and keeps no pointer.
 */
#include "core/deployment/platform_settings.h"

#include "engine/bundle/resources.h"

namespace vorda {

PlatformSettings& PlatformSettings::Instance() {
  return *engine::Resources::Load<PlatformSettings>("PlatformSettings");
}

}  // namespace vorda
