// Filling objects from data, and copying them, through reflection.
//
// Both work on an `Object`'s public and `SERIALIZED` fields. In data:
//   - an enumeration is its name (or several joined by '|'), or a number;
//   - a vector is a list of numbers, or one number for all of them;
//   - a record is a map of fields or a list of them in order, unless its class has a `static T FromData(const Data&)`;
//   - a shared or unique pointer is such a map, where the key "type" may name a derived class;
//   - a handle is a text that the caller's resolver understands.
// A class with a method `void OnAfterLoad()` has it called when its fields are complete.
#pragma once

#include <string_view>

#include "engine/io/packed.h"
#include "engine/object/asset.h"
#include "engine/object/data.h"
#include "engine/object/reflection.h"

namespace engine {

/// Finds the object of class `wanted` that a text in data refers to. Returning none is an error of the data.
using ReferenceResolver = Func<Handle<Object>(std::string_view reference, const Class& wanted)>;

/// Raises `DataError`, naming the path to the field, on an unknown field or a value that does not fit. Packed data is
/// read as its tree is, and its texts are copied only into the fields that keep them.
UNREFLECTED void FillFields(Instance instance, const Data& data, const ReferenceResolver& resolve = {});
UNREFLECTED void FillFields(Instance instance, const PackedValue& data, const ReferenceResolver& resolve = {});
UNREFLECTED void FillValue(const Type& type, void* value, const Data& data, const ReferenceResolver& resolve = {});
UNREFLECTED void FillValue(const Type& type, void* value, const PackedValue& data,
                           const ReferenceResolver& resolve = {});

template <class T, class Value>
T FromData(const Value& data, const ReferenceResolver& resolve = {}) {
  T value{};
  FillValue(TypeOf<T>(), &value, data, resolve);
  return value;
}

/// Makes the asset whose class the key "type" names. `source` is its name, and begins the text of a `DataError`.
UNREFLECTED Owned<Asset> LoadDataAsset(std::string_view source, const Data& data,
                                       const ReferenceResolver& resolve = {});

struct UNREFLECTED CopyOptions {
  /// Gives the object that the copy should refer to in place of the original's. Unset: the same one.
  Func<ObjectId(ObjectId)> remap;
  /// Whether records behind shared pointers are copied too, rather than shared.
  bool duplicateShared = false;
  bool keepCallbacks = false;
};

/// Both instances are of one class.
UNREFLECTED void CopyFields(Instance target, Instance source, const CopyOptions& options = {});
UNREFLECTED void CopyValue(const Type& type, void* target, const void* source, const CopyOptions& options = {});

/// A copy with records of its own, which refers to the same other assets.
UNREFLECTED Owned<Asset> CopyAsset(const Asset& original);

/// A new record with its defaults, given the fields of `original` that cloning copies: run-time fields keep their
/// defaults.
template <class T>
T CopyRecordOf(const T& original) {
  T copy{};
  CopyValue(TypeOf<T>(), &copy, &original);
  return copy;
}

template <std::derived_from<Asset> T>
Owned<T> CopyAsset(Handle<T> original) {
  return Owned<T>(static_cast<T*>(CopyAsset(*original).release()));
}

}  // namespace engine
