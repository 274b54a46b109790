#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/data.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skin.h"

namespace engine {

/// Raised for a bone, slot, skin, attachment or animation that a skeleton lacks, and for a rig that makes no sense.
class SkeletonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A bone in the set-up pose, relative to its parent.
struct BoneData {
  std::string name;
  int parentIndex = -1;
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
};

/// A place on a bone that shows one attachment at a time.
struct SlotData {
  std::string name;
  int boneIndex = 0;
  std::string attachmentName;  ///< Shown in the set-up pose; may be empty.
};

/// A pose is one array of numbers: these for each bone in turn, then the opacity of each slot.
enum class BoneChannel { X, Y, Rotation, ScaleX, ScaleY, Count };

/// What the skeletons of one figure share: bones, slots, skins and animations. See docs/animation.md.
class SkeletonData {
 public:
  static constexpr std::string_view kDefaultSkin = "default";

  explicit SkeletonData(const Data& rig);

  /// World units per unit of the art.
  float Scale() const { return scale; }

  /// Parents come before their children.
  const std::vector<BoneData>& Bones() const { return bones; }
  /// From back to front.
  const std::vector<SlotData>& Slots() const { return slots; }
  const std::vector<Skin>& Skins() const { return skins; }
  /// Those loaded so far.
  const std::vector<AnimationPtr>& Animations() const { return animations; }
  /// The names of the animations that are loaded when they are first looked up, whether or not that has happened.
  std::vector<std::string> OnDemandAnimationNames() const;

  /// Each of these answers -1 or null for an unknown name.
  int FindBoneIndex(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  const BoneData* FindBone(std::string_view name) const;
  Skin* FindSkin(std::string_view name);
  AnimationPtr FindAnimation(std::string_view name);

  /// Each of these raises `SkeletonError` for an unknown name.
  int GetBoneIndex(std::string_view name) const;
  int GetSlotIndex(std::string_view name) const;
  Skin& GetSkin(std::string_view name);
  AnimationPtr GetAnimation(std::string_view name);

  /// Supplies the attachments that a skeleton's own skin lacks.
  const Skin& DefaultSkin() const { return skins.front(); }

  static constexpr int Channel(int boneIndex, BoneChannel channel) {
    return boneIndex * static_cast<int>(BoneChannel::Count) + static_cast<int>(channel);
  }
  int OpacityChannel(int slotIndex) const;
  const std::vector<float>& SetupPose() const { return setupPose; }

 private:
  void ReadBones(const Data& source);
  void ReadBone(const Data& source, const std::string& name, std::size_t depth);
  void ReadSlots(const Data& source);
  void ReadSkins(const Data& source);
  void ReadAnimations(const Data& source);
  void BuildSetupPose();

  float scale = 1;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;
  std::vector<AnimationPtr> animations;
  Data onDemandSources;
  std::vector<float> setupPose;
};

}  // namespace engine
