// Ground pieces shown side by side where the camera looks and recycled where it does not.
#pragma once

#include <vector>

#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace vorda {

class GroundBlockGroup;

/// One piece of ground, with the edges by which it is shown and recycled.
class GroundBlock : public engine::Component {
 public:
  void Setup(Handle<GroundBlockGroup> group);
  void DoUpdate(const Rect& range);
  /// Hidden and unlinked from both neighbours.
  void DoRecycle();
  bool IsRecycled() const { return m_isRecycled; }
  void SetRecycled(bool value);
  /// Its node, kept from the first use.
  Handle<engine::Transform> TransCache() const;
  void Unlink();

  /// Its width is the step between neighbours.
  Rect GroundSize;
  Vector3 LeftVisableCheckPoint{0};
  Vector3 RightVisaleCheckPoint{0};
  Vector3 LeftRecycleCheckPoint{0};
  Vector3 RightRecycleCheckPoint{0};

 protected:
  void OnCreate() override;

 private:
  TRANSIENT bool m_isRecycled = true;
  Handle<engine::GameObject> GoCache() const;

  TRANSIENT mutable Handle<engine::Transform> m_transCache;
  TRANSIENT mutable Handle<engine::GameObject> m_goCache;
  TRANSIENT Handle<GroundBlockGroup> m_group;
  TRANSIENT Handle<GroundBlock> m_leftBlock;
  TRANSIENT Handle<GroundBlock> m_rightBlock;
};

/// Equal pieces of one depth.
class GroundBlockGroup : public engine::Component {
 public:
  void Setup(Handle<engine::Camera> camera);
  void DoUpdate();
  void RecycleBlock(Handle<GroundBlock> block);
  /// A recycled block next to `baseBlock`; null when none is free.
  Handle<GroundBlock> ShowBlock(Handle<GroundBlock> baseBlock, bool bLeft);
  /// What the camera sees at the group's depth.
  static void CalculateCameraRange(const engine::Camera& camera, const engine::Transform& cameraTrans,
                                   const engine::Transform& ownTrans, Rect& range);

  float Margin = 0;
  std::vector<Handle<GroundBlock>> Blocks;
  /// Shown at set-up; every placed block takes its y and z.
  Handle<GroundBlock> FirstBlock;

 private:
  TRANSIENT Handle<engine::Camera> m_camera;
  TRANSIENT Handle<engine::Transform> m_cameraTrans;
  TRANSIENT Handle<engine::Transform> m_transCache;
  TRANSIENT Rect m_cameraRange;
  TRANSIENT std::vector<Handle<GroundBlock>> m_recycledBlocks;
};

/// Sets the groups up with the camera and steps them every frame.
class GroundBlockSystem : public engine::Component {
 public:
  Handle<engine::Camera> CameraTarget;
  std::vector<Handle<GroundBlockGroup>> BlockGroups;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

/// Keeps its object at the target's x and y, keeping its own z.
class GroundBlockFollowTarget : public engine::Component {
 public:
  Handle<engine::Transform> FollowTarget;
  Vector2 Offset{0};

 protected:
  void OnLateFrame() override;

 private:
  TRANSIENT Handle<engine::Transform> m_transCache;
};

}  // namespace vorda
