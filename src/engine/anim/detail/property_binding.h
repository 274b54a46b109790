#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/motion.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Connects a track to the property that it names, through reflection.
class PropertyBinding {
 public:
  /// Raises `std::invalid_argument`, naming what is missing, when the track does not fit the objects below `root`.
  PropertyBinding(Handle<GameObject> root, const Track& track);

  /// Moves the property towards the track's value: all the way at weight 1. Nothing happens once its object is gone.
  void Apply(const Track& track, float time, float weight) const;

 private:
  /// A method together with the object to call it on.
  struct Accessor {
    const Method* method = nullptr;
    void* self = nullptr;
  };

  static Accessor FindAccessor(Instance instance, const std::string& name, std::size_t parameterCount);
  void BindProperty(std::string_view name);
  Vector4 Read() const;
  void Write(Vector4 value) const;

  /// Checked before any of the addresses below is used.
  Handle<Object> owner;
  const Type* type = nullptr;
  /// Either the two accessors or the field.
  Accessor getter;
  Accessor setter;
  void* field = nullptr;
  /// Set when the track drives only one number of a vector or colour.
  std::optional<int> channel;
};

}  // namespace engine
