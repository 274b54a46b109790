// A follow camera for a stage scene, and the list of a scene's placed objects.
#pragma once

#include <vector>

#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace vorda {

/// Glides along x to the rightmost of its targets, which the scene lists.
class StageMainCamera : public engine::Component {
 public:
  std::vector<Handle<engine::Transform>> targets;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  TRANSIENT Vector3 targetPos{0};
  TRANSIENT Vector3 interpVelocity{0};
};

/// Objects placed in a scene, for its authors; nothing reads them.
class StageEntries : public engine::Component {
 public:
  std::vector<Handle<engine::GameObject>> entries;
};

}  // namespace vorda
