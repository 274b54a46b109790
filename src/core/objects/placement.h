#pragma once

#include "engine/scene/game_object.h"

namespace vorda {
namespace ExtentionNorra {

/// Replace one coordinate of the position in the world (`isGlobal`) or in the parent.
void SetPositionX(Handle<Transform> tran, float x, bool isGlobal);
void SetPositionY(Handle<Transform> tran, float y, bool isGlobal);

/// Replace one Euler angle of the rotation in the world.
void SetRotationX(Handle<Transform> tran, float x);
void SetRotationY(Handle<Transform> tran, float y);
void _SetRotationZ(Handle<Transform> tran, float zAngles);

/// To the origin of the world (`bGlobal`) or of the parent, unrotated. The local scale becomes 1 either way.
void ResetTransform(Handle<Transform> trans, bool bGlobal = false);
void ResetTransformWithRecursion(Handle<Transform> trans, bool bGlobal = false);

}  // namespace ExtentionNorra

/// Remembers the depth at which its object started.
class ZHelper : public Component {
 public:
  float Z = 0;

 private:
  void OnCreate() override;
};

}  // namespace vorda
