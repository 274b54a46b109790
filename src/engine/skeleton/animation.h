#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Moves one channel of a skeleton's pose along a smooth curve that never overshoots its keys.
struct ChannelTimeline {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  /// Works out the slopes. A curve that spans `duration` and ends where it began is smooth across the seam too.
  void Smooth(float duration);
  /// The first and last values hold outside the keys.
  float Evaluate(float time) const;

  int channel = 0;
  std::vector<Key> keys;  ///< At least one, in time order.
};

/// Switches the attachment of one slot. Before its first key it leaves the slot alone.
struct AttachmentTimeline {
  struct Key {
    float time = 0;
    std::string attachment;  ///< Empty shows nothing.
  };

  /// The key in force; null before the first.
  const Key* KeyAt(float time) const;

  int slotIndex = 0;
  std::vector<Key> keys;
};

/// A named moment of an animation, such as the one at which a blow lands.
struct SkeletonEvent {
  float time = 0;
  std::string name;
  std::string text;
};

/// An animation of a skeleton. Times are in seconds.
struct Animation {
  /// The place in the animation after playing for `time`.
  float LocalTime(float time, bool loop) const;

  std::string name;
  float duration = 0;
  std::vector<ChannelTimeline> channelTimelines;
  std::vector<AttachmentTimeline> attachmentTimelines;
  std::vector<SkeletonEvent> events;  ///< In time order.
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace engine
