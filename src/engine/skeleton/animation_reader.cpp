/*
 * Turns the data of one animation into timelines and events. `Read` takes the length first,
 * because `ReadKeys` scales the key times by it, and then sends each timeline by the property
 * after its last dot to a slot or a bone. Numeric timelines end in `AddChannel`, which makes the
 * values absolute and smooths the curve. `ReadAnimation` puts the animation's name in front of the
 * message when reading fails.
 */
#include "engine/skeleton/animation_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

// A key whose value has no type yet, since numbers, attachment names and events are read the same
// way. Its time is a fraction of the length inside `ReadKeys` and in seconds once that returns.
struct RawKey {
  float time;
  Data value;
};

// Both references must outlive the reader, which fills an animation that its caller owns.
class AnimationReader {
 public:
  AnimationReader(const SkeletonData& skeleton, Animation& animation) : skeleton(skeleton), animation(animation) {}

  void Read(const Data& source) {
    animation.duration = source["length"].AsFloat();
    // The negation turns NaN away too. With a length of 0 all keys would fall on one time, and the
    // inclines between them would divide by 0.
    if (!(animation.duration > 0)) throw SkeletonError("The length must be above 0");
    for (const auto& [key, value] : source.AsMap()) {
      if (key == "events") {
        ReadEvents(ReadKeys(value));
      } else if (key != "length" && key != "onDemand") {
        // `onDemand` is accepted but not read here. Any other name is taken for a path, so one
        // without a dot raises an error.
        ReadTimeline(key, ReadKeys(value));
      }
    }
  }

 private:
  /// Reads a constant, a list of evenly spread values, or a map from fractions of the length to values.
  std::vector<RawKey> ReadKeys(const Data& source) const {
    std::vector<RawKey> keys;
    if (source.IsMap()) {
      for (const auto& [fraction, value] : source.AsMap()) keys.push_back({Data(fraction).AsFloat(), value});
    } else if (source.IsList()) {
      // Five values fall on 0, 0.25, 0.5, 0.75 and 1. A single value is divided by 1 instead of 0
      // and falls on 0.
      const float steps = std::max(1.0f, source.AsList().size() - 1.0f);
      for (const Data& value : source.AsList()) keys.push_back({keys.size() / steps, value});
    } else {
      keys.push_back({0, source});
    }
    // Looks for a key that is not later than the one before it. Equal times fail as well, because
    // `Smooth` divides by the time between neighbours.
    const bool rising = std::ranges::adjacent_find(keys, std::greater_equal(), &RawKey::time) == keys.end();
    if (keys.empty() || !rising || keys.front().time < 0 || keys.back().time > 1) {
      throw SkeletonError("Keys must rise from 0 to 1");
    }
    for (RawKey& key : keys) key.time *= animation.duration;
    return keys;
  }

  void ReadEvents(const std::vector<RawKey>& keys) {
    for (const auto& [time, event] : keys) {
      if (event.IsMap()) {
        animation.events.push_back({time, event["name"].AsString(), event["text"].AsString()});
      } else {
        animation.events.push_back({time, event.AsString(), event.AsString()});
      }
    }
  }

  /// `path` is "<bone or slot>.<property>".
  void ReadTimeline(std::string_view path, const std::vector<RawKey>& keys) {
    // Splitting at the last dot lets a target have dots in its name: "arm.left.rotate" is the
    // property "rotate" of "arm.left".
    const std::size_t dot = path.rfind('.');
    if (dot == path.npos) throw SkeletonError(fmt::format("\"{}\" names no property", path));
    const std::string_view target = path.substr(0, dot);
    const std::string_view property = path.substr(dot + 1);
    if (property == "show") {
      AddAttachments(skeleton.GetSlotIndex(target), keys);
    } else if (property == "alpha") {
      AddChannel(skeleton.OpacityChannel(skeleton.GetSlotIndex(target)), keys, 0, 1);
    } else {
      ReadBoneTimeline(skeleton.GetBoneIndex(target), property, keys);
    }
  }

  /// Moves and turns are written as additions to the set-up pose, scales as factors of it.
  void ReadBoneTimeline(int boneIndex, std::string_view property, const std::vector<RawKey>& keys) {
    const BoneData& bone = skeleton.Bones()[boneIndex];
    // A written value becomes base + unit * value. With `bone.x` at 10 and a skeleton scale of
    // 0.5, a written 4 gives 12.
    const auto add = [&](BoneChannel channel, float base, float unit) {
      AddChannel(SkeletonData::Channel(boneIndex, channel), keys, base, unit);
    };
    if (property == "x") return add(BoneChannel::X, bone.x, skeleton.Scale());
    if (property == "y") return add(BoneChannel::Y, bone.y, skeleton.Scale());
    if (property == "rotate") return add(BoneChannel::Rotation, bone.rotation, 1);
    // A base of 0 makes the value a plain factor, so a written 1 keeps the set-up scale.
    if (property == "scaleX") return add(BoneChannel::ScaleX, 0, bone.scaleX);
    if (property == "scaleY") return add(BoneChannel::ScaleY, 0, bone.scaleY);
    if (property != "scale") throw SkeletonError(fmt::format("A bone has no property \"{}\"", property));
    add(BoneChannel::ScaleX, 0, bone.scaleX);
    add(BoneChannel::ScaleY, 0, bone.scaleY);
  }

  /// A later timeline of a channel replaces an earlier one.
  void AddChannel(int channel, const std::vector<RawKey>& keys, float base, float unit) {
    ChannelTimeline timeline{.channel = channel};
    for (const auto& [time, value] : keys) timeline.keys.push_back({time, base + unit * value.AsFloat()});
    timeline.Smooth(animation.duration);
    // Leaves at most one timeline for a channel. A `scale` read after a `scaleX` of the same bone
    // takes its place.
    std::erase_if(animation.channelTimelines, [&](const ChannelTimeline& old) { return old.channel == channel; });
    animation.channelTimelines.push_back(std::move(timeline));
  }

  void AddAttachments(int slotIndex, const std::vector<RawKey>& keys) {
    AttachmentTimeline timeline{.slotIndex = slotIndex};
    // Null becomes the empty name, which shows nothing. Unlike `AddChannel`, this keeps earlier
    // timelines of the same slot.
    for (const auto& [time, name] : keys) timeline.keys.push_back({time, name.IsNull() ? "" : name.AsString()});
    animation.attachmentTimelines.push_back(std::move(timeline));
  }

  const SkeletonData& skeleton;
  Animation& animation;
};

}  // namespace

AnimationPtr ReadAnimation(const SkeletonData& skeleton, std::string_view name, const Data& source) {
  auto animation = std::make_shared<Animation>();
  animation->name = name;
  try {
    // If this throws, the half-filled animation is dropped, so the caller gets a complete one or
    // an error.
    AnimationReader(skeleton, *animation).Read(source);
  } catch (const std::runtime_error& error) {
    throw SkeletonError(fmt::format("Animation \"{}\": {}", name, error.what()));
  }
  return animation;
}

}  // namespace engine
