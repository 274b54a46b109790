#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "design/interface/guide_enums.h"
#include "engine/object/handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace vorda {

/// The body of "guide_trigger_event" and "guide_trigger_cancel_event": what happened, named by its parameter, and the
/// object that a sub-step points at, if any.
class GuideTrigger {
 public:
  GuideTrigger() = default;
  GuideTrigger(GuideEnums::TriggerType triggerType, std::string param, Handle<engine::GameObject> paramGO = nullptr)
      : triggerType(triggerType), param(std::move(param)), paramGO(paramGO) {}

  GuideEnums::TriggerType triggerType = GuideEnums::TriggerType::Now;
  std::string param;
  Handle<engine::GameObject> paramGO;
};

/// The body of "guide_save_event".
class GuideSaveEvent {
 public:
  GuideEnums::SaveCondition condition = GuideEnums::SaveCondition::None;
  int32_t param = 0;
};

}  // namespace vorda
