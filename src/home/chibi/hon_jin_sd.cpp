/*
 * Moves a figure once, on the first frame after a request, by the offset between its origin and a
 * named bone, so that the bone lands on the way point.
 */
#include "home/chibi/hon_jin_sd.h"

#include <utility>

#include "engine/skeleton/skeleton_animation.h"

namespace vorda {

void HonJinSD::Refresh(Handle<Transform> w, Handle<engine::SkeletonAnimation> s, const std::string& a) {
  waypoint = w;
  _sa = s;
  attachname = a;
  bupdate = true;
}

void HonJinSD::attach() {
  if (!waypoint || !_sa) return;
  const std::shared_ptr<engine::Skeleton> skeleton = _sa->GetSkeleton();
  const engine::Bone* bone = skeleton ? skeleton->FindBone(attachname) : nullptr;
  const Vector3 bonePoint = GetTransform()->TransformPoint(Vector3(bone ? bone->WorldPosition() : Vector2{}, 0));
  // With the figure at (2, 1) and the bone at (2, 3) this is (0, -2), so a way point at (5, 5)
  // puts the figure at (5, 3).
  const Vector2 boneToFigure = _sa->GetTransform()->Position() - bonePoint;
  _sa->GetTransform()->SetPosition(waypoint->Position() + Vector3(boneToFigure, 0));
}

void HonJinSD::OnFrame() {
  if (std::exchange(bupdate, false)) attach();
}

}  // namespace vorda
