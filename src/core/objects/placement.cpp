/*
 * Changes single coordinates, single angles or the whole placement of a transform. The one-axis
 * setters read the full vector, let With replace one part and write it back, so the other two
 * parts go back as they were read.
 */
#include "core/objects/placement.h"

namespace vorda {
namespace {

// The values 0, 1 and 2 index the parts of a Vector3 in With.
enum Axis { kX, kY, kZ };

Vector3 With(Vector3 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

void SetCoordinate(Transform& transform, Axis axis, float value, bool isGlobal) {
  if (isGlobal) return transform.SetPosition(With(transform.Position(), axis, value));
  transform.SetLocalPosition(With(transform.LocalPosition(), axis, value));
}

void SetAngle(Transform& transform, Axis axis, float degrees) {
  transform.SetEulerAngles(With(transform.EulerAngles(), axis, degrees));
}

}  // namespace

namespace ExtentionNorra {

void SetPositionX(Handle<Transform> tran, float x, bool isGlobal) { SetCoordinate(*tran, kX, x, isGlobal); }
void SetPositionY(Handle<Transform> tran, float y, bool isGlobal) { SetCoordinate(*tran, kY, y, isGlobal); }

void SetRotationX(Handle<Transform> tran, float x) { SetCoordinate(*tran, kX, x, true); }
void SetRotationY(Handle<Transform> tran, float y) { SetCoordinate(*tran, kY, y, true); }
void _SetRotationZ(Handle<Transform> tran, float zAngles) { SetAngle(*tran, kZ, zAngles); }

void ResetTransform(Handle<Transform> trans, bool bGlobal) {
  const Vector3 zero(0);
  if (bGlobal) {
    trans->SetPosition(zero);
    trans->SetEulerAngles(zero);
  } else {
    trans->SetLocalPosition(zero);
    trans->SetLocalEulerAngles(zero);
  }
  // The scale is relative to the parent even with bGlobal, so a parent scaled to 2 still doubles
  // the object.
  trans->SetLocalScale(Vector3(1));
}

void ResetTransformWithRecursion(Handle<Transform> trans, bool bGlobal) {
  // Parents come before children: with bGlobal, resetting a parent later would carry the children
  // already placed along with it.
  ResetTransform(trans, bGlobal);
  for (int i = 0; i < trans->ChildCount(); ++i) ResetTransformWithRecursion(trans->Child(i), bGlobal);
}

}  // namespace ExtentionNorra

// Read once on creation; later moves of the object do not change Z.
void ZHelper::OnCreate() { Z = GetTransform()->Position().z; }

}  // namespace vorda
