#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// A posed bone. "World" is the space of the skeleton, flips included.
struct Bone {
  Vector2 WorldPosition() const { return {worldX, worldY}; }
  Vector2 LocalToWorld(Vector2 point) const { return WorldPosition() + worldAxes * point; }

  const BoneData* data = nullptr;
  float worldX = 0, worldY = 0;
  glm::mat2 worldAxes{1};
};

struct Slot {
  const SlotData* data = nullptr;
  /// May be null. What is put here stays until an animation that keys this slot is applied.
  AttachmentPtr attachment;
  Color color;
};

/// What one slot draws, in the space of the skeleton.
struct SlotQuad {
  const RegionAttachment* attachment = nullptr;
  /// Anticlockwise from the picture's lower left.
  std::array<Vector2, 4> corners;
  Color color;
};

/// An animation at one moment, and its share in a blend.
struct PoseSample {
  const Animation* animation = nullptr;
  float time = 0;
  float weight = 1;
};

/// One posed figure. Its bones and slots keep their addresses for as long as it lives.
///
/// A pose is built from the set-up pose upward: `BeginPose`, one `Blend` for each layer, `UpdateWorldTransform`.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<SkeletonData> data);

  SkeletonData& GetData() const { return *data; }

  std::span<const Bone> Bones() const { return bones; }
  std::span<Slot> Slots() { return slots; }
  /// Null for an unknown name.
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);

  /// Changes the skin and dresses every slot that shows an attachment of the old one.
  void SetSkin(std::string_view name);
  /// Looks in `skin`, then in the default skin. Null when neither has it.
  const AttachmentPtr& GetAttachment(int slotIndex, std::string_view name) const;
  /// An empty `attachmentName` clears the slot. Raises `SkeletonError` for an unknown slot or attachment.
  void SetAttachment(std::string_view slotName, std::string_view attachmentName);

  /// Resets bones, attachments and slot colours.
  void SetToSetupPose();
  /// Resets the skin, the tint and the flip as well.
  void Reset();

  /// Undoes all that animations did. Attachments and colours that were set by hand stay.
  void BeginPose();
  /// Lays one layer over the pose. The weights add up to 1 at most; the pose so far fills the rest, as it does for a
  /// channel that a sample does not key. Attachments cannot blend, so they come from the first sample alone.
  void Blend(std::span<const PoseSample> samples);
  /// Shows one animation over the set-up pose at once, without tracks or events.
  void Pose(const Animation& animation, float time);
  void UpdateWorldTransform();

  /// What the slot draws; without an attachment when that is nothing.
  SlotQuad GetQuad(int slotIndex) const;

  /// One of the data's skins, or null. Assigning it leaves the slots as they are; see `SetSkin`.
  Skin* skin = nullptr;
  Color color;
  bool flipX = false;

 private:
  void Show(int slotIndex, std::string_view attachmentName);

  std::shared_ptr<SkeletonData> data;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<float> pose;
  std::vector<float> poseBelow;    ///< Scratch space of `Blend`.
  std::vector<int> switchedSlots;  ///< Those that an animation has switched since `BeginPose`.
};

}  // namespace engine
