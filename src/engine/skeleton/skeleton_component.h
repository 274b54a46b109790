#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/clock_follower.h"
#include "engine/render/mesh.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace engine {

class DrawList;

/// What every component with a skeleton has, whether it is drawn in the scene or in the UI.
///
/// The skeleton is built from the fields when it is first needed. A later change of a field, but for `timeScale`, shows
/// after `Initialize(true)`.
class SkeletonComponent : public ClockFollower {
 public:
  /// Builds the skeleton unless it exists. With `overwrite` it starts over: set-up pose, new tracks, no listeners.
  /// Pointers to bones and slots outlast that only while the skeleton data stays the same.
  void Initialize(bool overwrite);
  bool IsValid() const { return skeleton != nullptr; }

  /// Both are null while there is no asset.
  std::shared_ptr<Skeleton> GetSkeleton();
  std::shared_ptr<AnimationState> GetState();

  /// Steps the tracks by `delta` times `timeScale`, and poses the skeleton.
  void Advance(float delta);
  /// The pose of this moment as one mesh in the object's space, which keeps when the skeleton moves on. Its texture
  /// is the atlas's; empty without a skeleton.
  Mesh BakeMesh() const;
  /// The rectangle that the pose's attachments cover once `toWorld` places them, for a skeleton that stands unrotated.
  UNREFLECTED Rect BoundsUnder(const Matrix4& toWorld) const;
  Handle<Texture> Atlas() const { return atlas; }

  Handle<SkeletonDataAsset> skeletonDataAsset;
  /// Builds data of its own, so that changes to skins and animations reach no other skeleton.
  bool ownData = false;
  std::string initialSkinName;
  /// Starts on track 0, unless it is empty.
  std::string animationName;
  bool loop = false;
  /// On-demand animations to load at once.
  std::vector<std::string> preloadedAnimations;
  float timeScale = 1;

 protected:
  /// Appends the slots from back to front. A null `material` leaves each attachment its own.
  UNREFLECTED void DrawSlots(DrawList& list, const Material* material, const Matrix4& toWorld, Color tint);

 private:
  void ResetSkeleton();

  std::shared_ptr<Skeleton> skeleton;
  std::shared_ptr<AnimationState> state;
  Handle<Texture> atlas;
};

}  // namespace engine
