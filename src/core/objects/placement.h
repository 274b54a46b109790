#pragma once

#include "engine/object/marks.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace ExtentionNorra {

/// Replace one coordinate of the position in the world (`isGlobal`) or in the parent.
NOT_FOR_SCRIPTS void SetPositionX(Handle<Transform> tran, float x, bool isGlobal);
NOT_FOR_SCRIPTS void SetPositionY(Handle<Transform> tran, float y, bool isGlobal);

/// Despite their names, these two replace a coordinate of the position in the world and leave the rotation alone.
NOT_FOR_SCRIPTS void SetRotationX(Handle<Transform> tran, float x);
NOT_FOR_SCRIPTS void SetRotationY(Handle<Transform> tran, float y);
/// Replaces the angle about z of the rotation in the world.
NOT_FOR_SCRIPTS void _SetRotationZ(Handle<Transform> tran, float zAngles);

/// To the origin of the world (`bGlobal`) or of the parent, unrotated. The local scale becomes 1 either way.
NOT_FOR_SCRIPTS void ResetTransform(Handle<Transform> trans, bool bGlobal = false);
NOT_FOR_SCRIPTS void ResetTransformWithRecursion(Handle<Transform> trans, bool bGlobal = false);

}  // namespace ExtentionNorra

/// Remembers the depth at which its object started.
class ZHelper : public Component {
 public:
  float Z = 0;

 private:
  void OnCreate() override;
};

}  // namespace vorda
