/*
 * Turns a track's text into something that can be posed without looking up names again: an owner,
 * a type, an address or accessors, and perhaps a channel. The constructor walks to the object,
 * picks the owner and lets BindProperty choose between accessor methods and a field, raising an
 * error for whatever does not fit. Apply then reads the current value, blends the channels that
 * the track drives and writes the result back. Between those steps a value of whatever type
 * travels as a Vector4, converted by Unpack and Pack.
 */
#include "engine/anim/detail/property_binding.h"

#include <fmt/format.h>

#include <cctype>
#include <cstring>

namespace engine {
namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

/// Removes and returns the text up to the first dot.
std::string_view TakeWord(std::string_view& text) {
  // "Image.color.a" gives "Image" and leaves "color.a". Without a dot the whole text is the word,
  // and the min keeps the removal within the text, which ends up empty.
  const std::string_view word = text.substr(0, text.find('.'));
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

std::string Capitalized(std::string_view name) {
  std::string result(name);
  if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

/// How many numbers a value of the type is made of; 0 when it cannot be animated.
int ChannelCount(const Type& type) {
  if (type.IsNumeric()) return 1;
  if (&type == &TypeOf<Color>()) return 4;
  return type.kind == Kind::Floats ? static_cast<int>(type.size / sizeof(float)) : 0;
}

// A number is spread over all four channels, though Pack takes it back from x alone. A shorter
// vector leaves the channels it lacks at zero.
Vector4 Unpack(const Type& type, const void* value) {
  if (type.IsNumeric()) return Vector4(static_cast<float>(type.ReadNumber(value)));
  Vector4 channels(0);
  std::memcpy(&channels, value, ChannelCount(type) * sizeof(float));
  return channels;
}

void Pack(const Type& type, void* value, Vector4 channels) {
  if (type.IsNumeric()) return type.WriteNumber(value, channels.x);
  std::memcpy(value, &channels, ChannelCount(type) * sizeof(float));
}

/// Room for any value that can be animated.
struct Scratch {
  alignas(double) std::byte bytes[sizeof(Vector4)];
};

}  // namespace

namespace {

/// Below the root, or below one of its ancestors where the path begins with as many "../".
Handle<GameObject> FindTrackObject(Handle<GameObject> root, std::string_view path) {
  // Each "../" climbs one parent, so "../../Arm" looks for Arm below the grandparent. Climbing
  // past the topmost object gives null, which the constructor reports.
  while (root && path.starts_with("../")) {
    const Handle<Transform> parent = root->GetTransform()->Parent();
    root = parent ? parent->GetGameObject() : nullptr;
    path.remove_prefix(3);
  }
  if (!root || path.empty()) return root;
  return root->FindChild(path);
}

}  // namespace

PropertyBinding::PropertyBinding(Handle<GameObject> root, const Track& track) {
  const Handle<GameObject> object = FindTrackObject(root, track.path);
  if (!object) Fail("there is no object \"{}\"", track.path);

  std::string_view rest = track.property;
  std::string_view name = TakeWord(rest);
  // A leading capital marks a component class, and the word after it is then the property.
  // Otherwise this word is the property itself, on the object for "active" and on the transform
  // for the rest.
  if (name == "active") {
    owner = object;
  } else if (name == Capitalized(name)) {
    owner = object->GetComponent(name);
    if (!owner) Fail("{} has no {}", object->Name(), name);
    name = TakeWord(rest);
  } else {
    owner = object->GetTransform();
  }
  BindProperty(name);

  if (rest.empty()) return;
  const std::size_t index = std::string_view("xyzwrgba").find(rest);
  // The letters form two groups of four, so "g" at index 5 becomes channel 1, just like "y". The
  // remainder would also make a channel out of npos, hence the separate test of the index below.
  // The type must be bound by now, because "z" is refused on a value of two floats.
  channel = static_cast<int>(index % 4);
  if (rest.size() != 1 || index == std::string_view::npos || *channel >= ChannelCount(*type)) {
    Fail("\"{}\" has no channel \"{}\"", name, rest);
  }
}

PropertyBinding::Accessor PropertyBinding::FindAccessor(Instance instance, const std::string& name,
                                                        std::size_t parameterCount) {
  const Class::Overloads overloads = instance.type->FindMethods(name);
  for (const Method* method : overloads.methods) {
    // The first overload that can be called on an instance with this many parameters wins; their
    // types are not compared here. When none fits, the empty accessor tells the caller so.
    if (method->calling && !method->Is(Method::kStatic) && method->Parameters().size() == parameterCount) {
      // The method expects a pointer to the class that declares it, which may be a base of the
      // instance's own class.
      return {method, instance.As(*overloads.owner)};
    }
  }
  return {};
}

void PropertyBinding::BindProperty(std::string_view name) {
  const Instance instance = InstanceOf(*owner);
  const std::string property = Capitalized(name);
  // The first pattern that finds a method is kept: "active" tries Active, GetActive, IsActive and
  // then IsActiveSelf.
  for (const char* pattern : {"{}", "Get{}", "Is{}", "Is{}Self"}) {
    if (!getter.method) getter = FindAccessor(instance, fmt::format(fmt::runtime(pattern), property), 0);
  }
  setter = FindAccessor(instance, "Set" + property, 1);

  const Class::Member* member = instance.type->FindField(name);
  // A getter and setter take precedence over a field. If both exist but their types disagree, the
  // field is not tried; the type stays null and the binding fails below.
  if (getter.method && setter.method) {
    const Signature& read = *getter.method->calling->signature;
    const bool setterFits = setter.method->Parameters()[0].type == read.result.type &&
                            setter.method->calling->signature->result.type->kind == Kind::Void;
    if (setterFits) type = read.result.type;
  } else if (member && member->field->Is(Field::kPublic) && !member->field->Is(Field::kConst)) {
    type = member->field->type;
    field = member->AddressIn(instance);
  }
  if (!type || ChannelCount(*type) == 0) Fail("{} has no \"{}\" to animate", instance.type->Name(), name);
}

void PropertyBinding::Apply(const Track& track, float time, float weight) const {
  if (!owner) return;
  // Numbers other than Kind::Float cannot take in-between values, so they follow the stepped key
  // and switch over only from weight 0.5 upwards.
  const bool canBlend = type->kind == Kind::Float || !type->IsNumeric();
  if (!canBlend && weight < 0.5f) return;

  const Vector4 wanted = canBlend ? track.Evaluate(time) : track.EvaluateStepped(time);
  const Vector4 current = Read();
  Vector4 next = current;
  const auto blend = [&](int index, float value) {
    // From 2 towards 10 at weight 0.25 gives 4. At full weight the value is taken as it is, so no
    // rounding from the blend creeps in.
    next[index] = canBlend && weight < 1 ? Lerp(current[index], value, weight) : value;
  };
  if (channel) {
    blend(*channel, wanted.x);
  } else {
    // The first key decides for the whole track: if it lists two numbers, a third channel keeps
    // what was read.
    for (int i = 0; i < std::min(track.keys.front().channels, ChannelCount(*type)); ++i) blend(i, wanted[i]);
  }
  // The setter is spared when nothing changes, so whatever it triggers does not run on each pose.
  if (next != current) Write(next);
}

Vector4 PropertyBinding::Read() const {
  if (field) return Unpack(*type, field);
  void* self = getter.self;
  // The invoker takes the address of each argument, the object pointer included, which is why self
  // is copied to a local first.
  void* arguments[] = {&self};
  Scratch result;
  getter.method->calling->invoke(getter.method->code, arguments, &result);
  // A getter that returns a reference leaves a pointer in the scratch space, and the value lies
  // behind it.
  const bool isReference = getter.method->calling->signature->result.passing != Passing::Value;
  return Unpack(*type, isReference ? *reinterpret_cast<const void**>(&result) : &result);
}

void PropertyBinding::Write(Vector4 value) const {
  if (field) return Pack(*type, field, value);
  Scratch packed;
  Pack(*type, &packed, value);
  void* self = setter.self;
  void* arguments[] = {&self, &packed};
  setter.method->calling->invoke(setter.method->code, arguments, nullptr);
}

}  // namespace engine
