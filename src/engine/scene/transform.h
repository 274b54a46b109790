#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a game object is, and its place in the hierarchy. Every object has exactly one.
class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return localPosition; }
  Quaternion LocalRotation() const { return localRotation; }
  Vector3 LocalEulerAngles() const;
  Vector3 LocalScale() const { return localScale; }
  virtual void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees);
  void SetLocalScale(Vector3 scale);

  // In the world.
  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 EulerAngles() const;
  /// The product of the scales above; exact unless rotations skew them.
  Vector3 WorldScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees);
  void SetWorldScale(Vector3 scale);

  const Matrix4& LocalToWorld() const;
  /// An axis of scale 0 maps to 0.
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  /// Changes whenever `LocalToWorld` may have, so that others can cache what they derive from it.
  std::uint32_t WorldVersion() const;

  Handle<Transform> Parent() const;
  Handle<Transform> Root() const;
  /// With no parent the object becomes a root of its scene. Raises `std::invalid_argument` for a parent below itself.
  void SetParent(Handle<Transform> parent, bool keepWorldPlacement = true);
  /// True for the transform itself, too.
  bool IsChildOf(Handle<Transform> ancestor) const;

  int ChildCount() const;
  /// Raises `std::out_of_range` when there is no such child.
  Handle<Transform> Child(int index) const;
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<Handle<Transform>> Children() const;
  /// The descendant, active or not, at a path of names separated by slashes.
  Handle<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

 protected:
  void OnAfterLoad() override;
  void OnParentChanged() override;

 private:
  void Invalidate();

  SERIALIZED Vector3 localPosition{0};
  SERIALIZED Quaternion localRotation{1, 0, 0, 0};
  SERIALIZED Vector3 localScale{1};

  /// A stale transform's descendants are all stale.
  mutable bool isStale = true;
  mutable std::uint32_t worldVersion = 0;
  mutable Matrix4 localToWorld{1};
};

}  // namespace engine
