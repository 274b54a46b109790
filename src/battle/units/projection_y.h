#pragma once

#include "battle/content/combat_enums.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace vorda {

/// Keeps its object under or over another at a fixed height, as an actor's shadow and ground points do.
class ProjectionY : public engine::Component {
 public:
  void LoadTransform(Handle<engine::Transform> target, float y);

  Handle<engine::Transform> targetTransform;
  float FixedY = 0;

 private:
  void OnLateFrame() override;
};

/// Marks where on an actor something attaches. Content places it; no rule reads it.
class AttachPosition : public engine::Component {
 public:
  AttachType attachType = AttachType::Origin;
};

class Zaku;

/// Names the actor on an actor's object, for whoever finds only the object.
class RuntimeSFX : public engine::Component {
 public:
  Handle<Zaku> GetZaku() const { return zaku; }
  void SetZaku(Handle<Zaku> actor) { zaku = actor; }

 private:
  Handle<Zaku> zaku;
};

}  // namespace vorda
