/*
 * Places authored rectangles in the world and looks for the first overlap between an attack's hurt
 * boxes and this actor's hit boxes. CheckMirror does the placing for both the collision tests and
 * the bounds. A contact is remembered as state 1 on the struck box, which lives in the character's
 * own array, so the tests, the resets and GetStrokeHitBox all work on the same shared data.
 */
#include "battle/actors/hit_box_script.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
constexpr Vector3 kNoContact{0, 0, 0};
// A contact point nearer the origin than this reads as none.
constexpr float kContactTolerance = 0.0000000001f;

// Overlap and the intersection need positive sizes. A rectangle with x 5 and width -2 becomes x 3
// and width 2, covering the same span.
Rect Normalised(Rect rect) {
  if (rect.width < 0) {
    rect.x += rect.width;
    rect.width = -rect.width;
  }
  if (rect.height < 0) {
    rect.y += rect.height;
    rect.height = -rect.height;
  }
  return rect;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x + a.width > b.x && a.x < b.x + b.width && a.y + a.height > b.y && a.y < b.y + b.height;
}

// Without an anchor the rectangle is placed about the world origin.
Vector3 AnchorPosition(Handle<Transform> parent) { return parent ? parent->Position() : kNoContact; }
}  // namespace

Rect HitBoxScript::CheckMirror(const Rect& rect, Handle<Transform> parent, int mirror) {
  const Vector3 anchor = AnchorPosition(parent);
  const float facing = static_cast<float>(mirror);
  // Mirroring swaps left and right edges, so the width is added before the sign flips. With x 1,
  // width 2 and the anchor at 10, facing right covers 11 to 13 and facing left starts at -(2 + 1)
  // + 10 = 7 and covers 7 to 9.
  const float flippedWidth = mirror < 0 ? rect.width : 0;
  return {facing * (flippedWidth + rect.x) + anchor.x, rect.y + anchor.y, rect.width, rect.height};
}

Vector3 HitBoxScript::TestSingleRect(const HitBox& hitBox, int hitMirror, const Rect& rect, int hurtMirror,
                                     Handle<Transform> hurtParent) {
  const Rect hurt = Normalised(CheckMirror(rect, hurtParent, hurtMirror));
  const Rect body = Normalised(CheckMirror(hitBox.rect, hitBox.parent, hitMirror));
  if (!Overlap(hurt, body)) return kNoContact;
  const Vector2 centre = hurt.Intersection(body).Center();
  // Depth is dropped, so anchors at different z can still touch.
  return {centre.x, centre.y, 0};
}

Vector3 HitBoxScript::TestCollision(std::vector<HitBox>& hitBoxes, int hitMirror, const std::vector<HurtBox>& hurtBoxes,
                                    int hurtMirror) {
  for (HitBox& hitBox : hitBoxes) {
    if (hitBox.hide) continue;
    hitBox.state = 0;
    for (const HurtBox& hurtBox : hurtBoxes) {
      if (hurtBox.type != hitBox.type) continue;
      const Vector3 point = TestSingleRect(hitBox, hitMirror, hurtBox.rect, hurtMirror, hurtBox.parent);
      // This compares the squared length, so the tolerance of 1e-10 amounts to a distance of about
      // 1e-5.
      if (glm::dot(point, point) >= kContactTolerance) {
        hitBox.state = 1;
        return point;
      }
    }
  }
  // The first loop skips hidden boxes without resetting them, so a mark left on one is removed
  // here.
  for (HitBox& hitBox : hitBoxes) {
    if (hitBox.state == 1) hitBox.state = 0;
  }
  return kNoContact;
}

Vector3 HitBoxScript::TestCollision(const Hit* hit, const std::vector<HurtBox>& hurtBoxes, int hurtMirror) {
  if (std::ranges::find(isHitBy, hit) != isHitBy.end()) return kNoContact;
  return TestCollision(HitBoxes(), Mirror(), hurtBoxes, hurtMirror);
}

Rect HitBoxScript::GetBoundingBox() const {
  if (HitBoxes().empty()) return {0, 0, 0, 0};
  // Starting from the opposite extremes lets the first box set both corners; the check above keeps
  // these extremes from being returned when there are no boxes.
  Vector2 min{std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest()};
  for (const HitBox& box : HitBoxes()) {
    const Rect placed = CheckMirror(box.rect, box.parent, Mirror());
    min = glm::min(min, placed.Min());
    max = glm::max(max, placed.Max());
  }
  return Rect::FromMinMax(min, max);
}

float HitBoxScript::GetXEdge() const {
  if (HitBoxes().empty()) return GetTransform()->Position().x;
  const Rect bounds = GetBoundingBox();
  return Mirror() < 0 ? bounds.x : bounds.x + bounds.width;
}

void HitBoxScript::ClearStates() {
  for (HitBox& box : HitBoxes()) {
    if (box.state == 1) box.state = 0;
  }
}

void HitBoxScript::ResetHit() {
  ClearStates();
  isHitBy.clear();
}

void HitBoxScript::ResetHitWith(const Hit* hit) {
  ClearStates();
  std::erase(isHitBy, hit);
}

HitBox* HitBoxScript::GetStrokeHitBox() {
  if (isHitBy.empty()) return nullptr;
  const auto stroke = std::ranges::find(HitBoxes(), 1, &HitBox::state);
  return stroke == HitBoxes().end() ? nullptr : &*stroke;
}

void HitBoxScript::HideHitBoxes(bool hide, bool) {
  ishid = hide;
  for (HitBox& box : HitBoxes()) box.hide = hide;
}

void HitBoxScript::GizmosDrawRectangle(Vector3 topLeft, Vector3 bottomLeft, Vector3 bottomRight, Vector3 topRight) {
  engine::DebugLines::Draw(topLeft, bottomLeft);
  engine::DebugLines::Draw(bottomLeft, bottomRight);
  engine::DebugLines::Draw(bottomRight, topRight);
  engine::DebugLines::Draw(topRight, topLeft);
}

void HitBoxScript::OnFirstFrame() {
  // MoveSet::OnCreate may have set it already; the search through the parent is for a component
  // that was added without it.
  if (zaku) return;
  if (const Handle<Transform> parent = GetTransform()->Parent()) zaku = parent->GetGameObject()->GetComponent<Zaku>();
}

void HitBoxScript::SetHitBoxes(Handle<CharacterConfig> character, Handle<Transform> anchor) {
  // Set before the loop, because HitBoxes() reads the array through boxOwner.
  boxOwner = character;
  for (HitBox& box : HitBoxes()) box.parent = anchor;
}

std::vector<HitBox>& HitBoxScript::HitBoxes() const {
  if (!boxOwner) {
    // Callers receive a mutable reference, so whatever one of them added is emptied before the
    // next use.
    noBoxes.clear();
    return noBoxes;
  }
  return boxOwner->hitBoxes;
}

// Without an owner the boxes count as facing right.
int HitBoxScript::Mirror() const { return zaku ? zaku->mirror : 1; }

}  // namespace vorda
