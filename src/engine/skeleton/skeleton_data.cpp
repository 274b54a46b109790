/*
 * Turns a rig into arrays that refer to each other by index, and looks their items up by name. The
 * constructor's order matters: slots need bone indices, the set-up pose needs both lists complete,
 * and skins need slot indices. Animations come last, when the object handed to `ReadAnimation` has
 * everything else in place. On-demand animations stay as source data until `FindAnimation` reads
 * them.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/skeleton/animation_reader.h"

namespace engine {
namespace {

// `nameOf` is a pointer to a field or to a getter. The search is linear, and the first of several
// equal names wins.
template <class T, class Name>
int IndexOf(const std::vector<T>& items, std::string_view name, Name nameOf) {
  const auto found = std::ranges::find(items, name, nameOf);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
  throw SkeletonError(fmt::format("The skeleton has no {} \"{}\"", kind, name));
}

float NumberOr(const Data& number, float fallback) { return number.IsNull() ? fallback : number.AsFloat(); }

/// Reads [x, y], or one number for both.
Vector2 PairOr(const Data& pair, float fallback) {
  // Null is not a list either, so it comes this way too and yields the fallback for both numbers.
  if (!pair.IsList()) return Vector2(NumberOr(pair, fallback));
  if (pair.AsList().size() != 2) throw DataError("Expected a pair of numbers");
  return {pair.AsList()[0].AsFloat(), pair.AsList()[1].AsFloat()};
}

AttachmentPtr ReadAttachment(const std::string& name, const Data& source, float scale) {
  auto attachment = std::make_shared<RegionAttachment>();
  attachment->name = name;
  attachment->uv = Rect::FromMinMax(PairOr(source["uvMin"], 0), PairOr(source["uvMax"], 1));
  attachment->offset = PairOr(source["at"], 0) * scale;
  // A size left out becomes 0, for which `Skeleton::GetQuad` returns an empty quad.
  attachment->size = PairOr(source["size"], 0) * scale;
  return attachment;
}

}  // namespace

SkeletonData::SkeletonData(const Data& rig) : scale(NumberOr(rig["scale"], 1)) {
  ReadBones(rig["bones"]);
  ReadSlots(rig["slots"]);
  BuildSetupPose();
  ReadSkins(rig["skins"]);
  ReadAnimations(rig["animations"]);
}

std::vector<std::string> SkeletonData::OnDemandAnimationNames() const {
  std::vector<std::string> names;
  for (const auto& [name, source] : onDemandSources.AsMap()) names.push_back(name);
  return names;
}

int SkeletonData::FindBoneIndex(std::string_view name) const { return IndexOf(bones, name, &BoneData::name); }

int SkeletonData::FindSlotIndex(std::string_view name) const { return IndexOf(slots, name, &SlotData::name); }

const BoneData* SkeletonData::FindBone(std::string_view name) const {
  const int index = FindBoneIndex(name);
  return index < 0 ? nullptr : &bones[index];
}

Skin* SkeletonData::FindSkin(std::string_view name) {
  const int index = IndexOf(skins, name, &Skin::Name);
  return index < 0 ? nullptr : &skins[index];
}

AnimationPtr SkeletonData::FindAnimation(std::string_view name) {
  if (const int index = IndexOf(animations, name, &Animation::name); index >= 0) return animations[index];
  const Data* source = onDemandSources.Find(name);
  // Storing the result makes later lookups return the same object without reading again. If the
  // reading throws, nothing has been added, and the next lookup tries afresh.
  return source ? animations.emplace_back(ReadAnimation(*this, name, *source)) : nullptr;
}

int SkeletonData::GetBoneIndex(std::string_view name) const {
  const int index = FindBoneIndex(name);
  if (index < 0) ThrowUnknown("bone", name);
  return index;
}

int SkeletonData::GetSlotIndex(std::string_view name) const {
  const int index = FindSlotIndex(name);
  if (index < 0) ThrowUnknown("slot", name);
  return index;
}

Skin& SkeletonData::GetSkin(std::string_view name) {
  Skin* skin = FindSkin(name);
  if (!skin) ThrowUnknown("skin", name);
  return *skin;
}

AnimationPtr SkeletonData::GetAnimation(std::string_view name) {
  AnimationPtr animation = FindAnimation(name);
  if (!animation) ThrowUnknown("animation", name);
  return animation;
}

int SkeletonData::OpacityChannel(int slotIndex) const {
  // The opacities begin where the channels of one more bone would: with 3 bones of 5 channels
  // each, slot 2 has channel 15 + 2 = 17.
  return Channel(static_cast<int>(bones.size()), BoneChannel::X) + slotIndex;
}

void SkeletonData::ReadBones(const Data& source) {
  for (const auto& [name, bone] : source.AsMap()) ReadBone(source, name, 0);
}

/// Reads the bone's ancestors first, wherever they are written.
void SkeletonData::ReadBone(const Data& source, const std::string& name, std::size_t depth) {
  // The bone may have been read already, as an ancestor of an earlier one.
  if (FindBone(name)) return;
  if (!source.Find(name)) ThrowUnknown("bone", name);
  // A chain without a cycle cannot be deeper than the number of bones. If two bones name each
  // other as parent, the depth reaches 3, which is above 2, and this raises instead of recursing
  // forever.
  if (depth > source.AsMap().size()) throw SkeletonError(fmt::format("The bone \"{}\" is its own ancestor", name));

  const Data& bone = source[name];
  int parentIndex = -1;
  if (const Data& parent = bone["parent"]; !parent.IsNull()) {
    // The parent is appended before its child, which gives it the lower index that
    // `Skeleton::UpdateWorldTransform` relies on.
    ReadBone(source, parent.AsString(), depth + 1);
    parentIndex = GetBoneIndex(parent.AsString());
  }
  // Only lengths are converted by the rig's scale; the bone's rotation and its own scale factors
  // stay as written.
  const Vector2 position = PairOr(bone["at"], 0) * scale;
  const Vector2 size = PairOr(bone["scale"], 1);
  bones.push_back({name, parentIndex, position.x, position.y, NumberOr(bone["rotation"], 0), size.x, size.y});
}

void SkeletonData::ReadSlots(const Data& source) {
  for (const auto& [name, slot] : source.AsMap()) {
    const Data& shown = slot["show"];
    slots.push_back({name, GetBoneIndex(slot["bone"].AsString()), shown.IsNull() ? "" : shown.AsString()});
  }
}

void SkeletonData::ReadSkins(const Data& source) {
  // Created even if the rig does not list it, because `DefaultSkin` returns the front element.
  skins.emplace_back(std::string(kDefaultSkin));
  for (const auto& [skinName, skinSlots] : source.AsMap()) {
    // Nothing is added to `skins` while this reference is in use; the next round, which may move
    // the elements, binds a new one.
    Skin& skin = skinName == kDefaultSkin ? skins.front() : skins.emplace_back(skinName);
    for (const auto& [slotName, attachments] : skinSlots.AsMap()) {
      for (const auto& [name, attachment] : attachments.AsMap()) {
        skin.SetAttachment(GetSlotIndex(slotName), name, ReadAttachment(name, attachment, scale));
      }
    }
  }
}

void SkeletonData::ReadAnimations(const Data& source) {
  for (const auto& [name, animation] : source.AsMap()) {
    if (animation["onDemand"] == Data(true)) {
      // Only the source is stored, so an error in reading this animation comes up at its first
      // lookup, not while the rig loads.
      onDemandSources.Set(name, animation);
    } else {
      animations.push_back(ReadAnimation(*this, name, animation));
    }
  }
}

void SkeletonData::BuildSetupPose() {
  for (const BoneData& bone : bones) {
    // The order must match `BoneChannel`, from which `Channel` computes its offsets.
    setupPose.insert(setupPose.end(), {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
  }
  // An opacity of 1 leaves a slot's alpha as its colours make it.
  setupPose.insert(setupPose.end(), slots.size(), 1.0f);
}

}  // namespace engine
