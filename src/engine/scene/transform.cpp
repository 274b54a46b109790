/*
 * Keeps a position, rotation and scale relative to the parent, and derives the world values by
 * walking up the hierarchy. The local setters mark the transform and its descendants as stale, and
 * `LocalToWorld` rebuilds the matrix when it is next asked for. The world setters convert to the
 * parent's space and end in the local setters, so they reach `Invalidate` too. Sibling order and
 * lookup by path are left to the game object.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A factor of 0 has no inverse, and 0 in its place keeps infinity and NaN out of the inverse
// transforms. (2, 0, 4) gives (0.5, 0, 0.25).
Vector3 Reciprocal(Vector3 scale) {
  const auto invert = [](float factor) { return factor == 0 ? 0 : 1 / factor; };
  return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

Vector3 Transform::LocalEulerAngles() const { return ToEuler(localRotation); }

void Transform::SetLocalPosition(Vector3 position) {
  // `exchange` stores the new value and returns the old one, so setting an equal value leaves the
  // cached matrices alone.
  if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(localScale, scale) != scale) Invalidate();
}

Vector3 Transform::Position() const { return LocalToWorld()[3]; }

Quaternion Transform::Rotation() const { return Parent() ? Parent()->Rotation() * localRotation : localRotation; }

Vector3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

Vector3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * localScale : localScale; }

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  // The conjugate of a unit quaternion is its inverse, so this solves parent * local = rotation
  // for the local one.
  SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

const Matrix4& Transform::LocalToWorld() const {
  if (isStale) {
    Matrix4 local = glm::scale(glm::mat4_cast(localRotation), localScale);
    local[3] = Vector4(localPosition, 1);
    // Asking the parent brings it up to date first. A fresh transform thus has no stale ancestor,
    // which `Invalidate` relies on.
    localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
    isStale = false;
    ++worldVersion;
  }
  return localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
  const Matrix4 unscale = glm::scale(Matrix4(1), Reciprocal(localScale));
  // Undoes the local matrix in reverse order. Read from the right, it takes off the position,
  // turns back and then unscales.
  const Matrix4 fromParent = glm::translate(unscale * glm::mat4_cast(glm::conjugate(localRotation)), -localPosition);
  return Parent() ? fromParent * Parent()->WorldToLocal() : fromParent;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
  // The recursion goes up to the root first, so the point comes down through one space after
  // another. Without a parent or rotation, position (1, 0, 0) and scale 2 turn (5, 0, 0) into (2,
  // 0, 0).
  return glm::conjugate(localRotation) * (inParent - localPosition) * Reciprocal(localScale);
}

std::uint32_t Transform::WorldVersion() const {
  // The counter moves when a stale matrix is rebuilt, so the rebuild must come first. Three
  // changes between two calls raise it by one.
  LocalToWorld();
  return worldVersion;
}

Handle<Transform> Transform::Parent() const {
  const Handle<GameObject> parent = GetGameObject()->Parent();
  return parent ? parent->GetTransform() : nullptr;
}

Handle<Transform> Transform::Root() const { return Parent() ? Parent()->Root() : GetTransform(); }

void Transform::SetWorldScale(Vector3 scale) {
  SetLocalScale(Parent() ? scale * Reciprocal(Parent()->WorldScale()) : scale);
}

void Transform::SetParent(Handle<Transform> parent, bool keepWorldPlacement) {
  if (parent ? parent == Parent() : !Parent()) return;
  // The world placement has to be read before the move, as these getters go through whatever
  // parent is current.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  GetGameObject()->MoveUnder(parent ? parent->GetGameObject() : nullptr, [&] {
    if (!keepWorldPlacement) return;
    SetPosition(position);
    SetRotation(rotation);
    SetWorldScale(scale);
  });
}

bool Transform::IsChildOf(Handle<Transform> ancestor) const {
  return ancestor == this || (Parent() && Parent()->IsChildOf(ancestor));
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject()->Children().size()); }

Handle<Transform> Transform::Child(int index) const { return GetGameObject()->Children().at(index)->GetTransform(); }

std::vector<Handle<Transform>> Transform::Children() const {
  std::vector<Handle<Transform>> transforms;
  for (const Owned<GameObject>& child : GetGameObject()->Children()) transforms.push_back(child->GetTransform());
  return transforms;
}

Handle<Transform> Transform::Find(std::string_view path) const {
  const Handle<GameObject> found = GetGameObject()->FindChild(path);
  return found ? found->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const { return GetGameObject()->SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { GetGameObject()->SetSiblingIndex(index); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::OnAfterLoad() { Invalidate(); }

// The local values stay, but the world matrix was built on the old parent's.
void Transform::OnParentChanged() { Invalidate(); }

void Transform::Invalidate() {
  // If this one was stale already, so is everything below it, and the walk can stop. Many changes
  // in a row therefore walk the subtree once.
  if (std::exchange(isStale, true)) return;
  for (const Owned<GameObject>& child : GetGameObject()->Children()) child->GetTransform()->Invalidate();
}

}  // namespace engine
