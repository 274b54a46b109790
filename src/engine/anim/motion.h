#pragma once

#include <string>
#include <vector>

#include "engine/object/data.h"
#include "engine/object/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// What happens at the end of a clip. All but `Loop` hold the last pose.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, ClampForever = 8 };

/// The value of a property at one time, as up to four numbers.
struct TrackKey {
  float time = 0;
  Vector4 value{0};
  /// How many of the numbers were given. The property keeps the others.
  int channels = 4;
  /// How the value gets here from the key before.
  Ease ease = Ease::Linear;

  /// Reads `[time, value]` or `[time, value, ease]`. A value is a flag, a list of numbers, a colour, or one number for
  /// all channels.
  static TrackKey FromData(const Data& data);
};

/// The changes of one property of one object.
struct Track {
  /// From the animated object down; empty for that object itself.
  std::string path;
  /// "Image.color.a": a component class, one of its properties or public fields, and optionally a channel. Without a
  /// class it is a property of the transform, or the object's "active".
  std::string property;
  std::vector<TrackKey> keys;

  void OnAfterLoad();

  Vector4 Evaluate(float time) const;
  /// The value of the latest key, for properties that cannot blend.
  Vector4 EvaluateStepped(float time) const;
};

/// Calls the method of that name on the animated object's components when the time is passed, in either direction.
struct ClipEvent {
  float time = 0;
  std::string method;
  /// A text, a number, or nothing.
  Data argument;
};

/// Keyed changes to an object and those below it: the contents of a clip.
struct Motion {
  /// In seconds; 0 to end with the last key or event.
  float length = 0;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  float Length() const;
  bool IsLooping() const { return wrapMode == WrapMode::Loop; }
};

}  // namespace engine

namespace vorda {
using engine::WrapMode;
}
