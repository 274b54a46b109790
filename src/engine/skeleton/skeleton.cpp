/*
 * Holds the pose of one figure as a flat array of channel values and works out bone placement and
 * slot quads from it. `BeginPose` copies the set-up values, `Blend` moves them towards animation
 * samples, and `UpdateWorldTransform` turns them into bone axes and positions, which `GetQuad`
 * reads. A change to the pose therefore does not show in the bones until the last step has run.
 * Attachments live in the slots instead, and `switchedSlots` remembers which of them an animation
 * changed.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<SkeletonData> source) : data(std::move(source)) {
  for (const BoneData& bone : data->Bones()) bones.push_back({.data = &bone});
  for (const SlotData& slot : data->Slots()) slots.push_back({.data = &slot});
  switchedSlots.reserve(slots.size());
  Reset();
}

const Bone* Skeleton::FindBone(std::string_view name) const {
  const int index = data->FindBoneIndex(name);
  return index < 0 ? nullptr : &bones[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const int index = data->FindSlotIndex(name);
  return index < 0 ? nullptr : &slots[index];
}

void Skeleton::SetSkin(std::string_view name) {
  Skin& newSkin = data->GetSkin(name);
  for (int i = 0; i < std::ssize(slots); ++i) {
    AttachmentPtr& shown = slots[i].attachment;
    // A slot that shows nothing is looked up by its set-up name, so it is dressed as well if the
    // old skin had no such attachment but the new one does.
    const std::string key = shown ? shown->name : slots[i].data->attachmentName;
    if (shown != GetAttachment(i, key)) continue;  // Hidden or replaced by hand.
    const AttachmentPtr& own = newSkin.GetAttachment(i, key);
    shown = own ? own : data->DefaultSkin().GetAttachment(i, key);
  }
  // Assigned last, because `GetAttachment` in the loop must still answer for the old skin.
  skin = &newSkin;
}

const AttachmentPtr& Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
  if (skin) {
    if (const AttachmentPtr& own = skin->GetAttachment(slotIndex, name)) return own;
  }
  return data->DefaultSkin().GetAttachment(slotIndex, name);
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  const int index = data->GetSlotIndex(slotName);
  if (!attachmentName.empty() && !GetAttachment(index, attachmentName)) {
    throw SkeletonError(fmt::format("The slot \"{}\" has no attachment \"{}\"", slotName, attachmentName));
  }
  Show(index, attachmentName);
  // The slot now counts as set by hand, so the next `BeginPose` must not put its set-up attachment
  // back.
  std::erase(switchedSlots, index);
}

void Skeleton::SetToSetupPose() {
  BeginPose();
  for (int i = 0; i < std::ssize(slots); ++i) {
    Show(i, slots[i].data->attachmentName);
    slots[i].color = Color::kWhite;
  }
}

void Skeleton::Reset() {
  // Cleared before `SetToSetupPose`, which looks attachments up through the skin.
  skin = nullptr;
  color = Color::kWhite;
  flipX = false;
  SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::BeginPose() {
  pose = data->SetupPose();
  for (const int index : switchedSlots) Show(index, slots[index].data->attachmentName);
  switchedSlots.clear();
}

void Skeleton::Blend(std::span<const PoseSample> samples) {
  if (samples.empty()) return;
  poseBelow = pose;
  for (const auto& [animation, time, weight] : samples) {
    for (const ChannelTimeline& timeline : animation->channelTimelines) {
      // Each sample adds its weighted distance from the pose below, not from the running sum, so
      // samples do not dilute each other: over 10, values of 20 and 30 at weights 0.5 and 0.25
      // give 10 + 5 + 5 = 20.
      pose[timeline.channel] += weight * (timeline.Evaluate(time) - poseBelow[timeline.channel]);
    }
  }
  for (const AttachmentTimeline& timeline : samples.front().animation->attachmentTimelines) {
    if (const auto* key = timeline.KeyAt(samples.front().time)) {
      Show(timeline.slotIndex, key->attachment);
      // A slot may be listed more than once; `BeginPose` then just repeats the same restore.
      switchedSlots.push_back(timeline.slotIndex);
    }
  }
}

void Skeleton::Pose(const Animation& animation, float time) {
  const PoseSample sample{&animation, time};
  BeginPose();
  Blend({&sample, 1});
  UpdateWorldTransform();
}

void Skeleton::UpdateWorldTransform() {
  // The flip sits in the parent of the root bones, so whole chains inherit it: a root at x 10
  // lands at -10.
  const Bone origin{.worldAxes = {flipX ? -1 : 1, 0, 0, 1}};
  // Ascending order is required: parents precede their children, so a parent's world values
  // already belong to this pass.
  for (int i = 0; i < std::ssize(bones); ++i) {
    const auto local = [&](BoneChannel channel) { return pose[SkeletonData::Channel(i, channel)]; };
    Bone& bone = bones[i];
    const Bone& parent = bone.data->parentIndex < 0 ? origin : bones[bone.data->parentIndex];

    const float angle = glm::radians(local(BoneChannel::Rotation));
    const Vector2 along(std::cos(angle), std::sin(angle));
    const Vector2 across(-along.y, along.x);
    bone.worldAxes =
        parent.worldAxes * glm::mat2(along * local(BoneChannel::ScaleX), across * local(BoneChannel::ScaleY));

    const Vector2 position = parent.LocalToWorld({local(BoneChannel::X), local(BoneChannel::Y)});
    bone.worldX = position.x;
    bone.worldY = position.y;
  }
}

SlotQuad Skeleton::GetQuad(int slotIndex) const {
  const Slot& slot = slots[slotIndex];
  if (!slot.attachment || slot.attachment->size == Vector2(0)) return {};
  Color tint = color * slot.color * slot.attachment->color;
  tint.a *= pose[data->OpacityChannel(slotIndex)];
  if (tint.a <= 0) return {};

  const Bone& bone = bones[slot.data->boneIndex];
  const Vector2 middle = bone.LocalToWorld(slot.attachment->offset);
  // The columns of `worldAxes` are the bone's x and y axes, so half the size along each reaches an
  // edge with rotation, scale and flip included.
  const Vector2 right = bone.worldAxes[0] * (slot.attachment->size.x / 2);
  const Vector2 up = bone.worldAxes[1] * (slot.attachment->size.y / 2);
  return {slot.attachment.get(),
          {middle - right - up, middle + right - up, middle + right + up, middle - right + up},
          tint};
}

void Skeleton::Show(int slotIndex, std::string_view attachmentName) {
  slots[slotIndex].attachment = GetAttachment(slotIndex, attachmentName);
}

}  // namespace engine
