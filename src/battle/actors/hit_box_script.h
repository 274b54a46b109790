// Where an actor can be struck, and where an attack touches it.
#pragma once

#include <vector>

#include "battle/units/hit_box.h"
#include "engine/scene/component.h"

namespace vorda {

class CharacterConfig;
class Hit;
class Zaku;

/// An actor's hit boxes. Rectangles are authored facing right relative to their anchors, and placed and mirrored at
/// each test. The zero vector is the answer for no contact.
class HitBoxScript : public engine::Component {
 public:
  /// The rectangle in the world: shifted to the anchor, and mirrored about it when `mirror` is negative.
  static Rect CheckMirror(const Rect& rect, Handle<engine::Transform> parent, int mirror);
  /// The centre of the overlap of one hit box and one hurt rectangle, or the zero vector. Touching edges do not count.
  static Vector3 TestSingleRect(const HitBox& hitBox, int hitMirror, const Rect& rect, int hurtMirror,
                                Handle<engine::Transform> hurtParent);
  /// The first contact, by the body's boxes and then the attack's, each in order; boxes of another type never meet.
  static Vector3 TestCollision(std::vector<HitBox>& hitBoxes, int hitMirror, const std::vector<HurtBox>& hurtBoxes,
                               int hurtMirror);

  /// The zero vector for a hit that this actor ignores.
  Vector3 TestCollision(const Hit* hit, const std::vector<HurtBox>& hurtBoxes, int hurtMirror);
  /// All the actor's boxes, hidden ones included.
  Rect GetBoundingBox() const;
  /// The edge the actor faces.
  float GetXEdge() const;
  void ResetHit();
  void ResetHitWith(const Hit* hit);
  /// The box of the last contact, once a hit is held.
  HitBox* GetStrokeHitBox();
  /// `bRecord` changes nothing here.
  void HideHitBoxes(bool hide, bool bRecord);
  /// An aid for authors: the four edges of a rectangle, given by its corners, as this frame's debug lines.
  void GizmosDrawRectangle(Vector3 topLeft, Vector3 bottomLeft, Vector3 bottomRight, Vector3 topRight);
  bool IsHidden() const { return ishid; }

  /// Takes the boxes of the actor's own copy of its character, anchored at `anchor`.
  void SetHitBoxes(Handle<CharacterConfig> character, Handle<engine::Transform> anchor);
  /// The character's own array, not a copy. It is read through the character each time rather than held in a field,
  /// since a field could not follow a character that is gone, and scripts' fields have no by-reference list.
  std::vector<HitBox>& HitBoxes() const;

  TRANSIENT Handle<Zaku> zaku;

 protected:
  void OnFirstFrame() override;

 private:
  void ClearStates();
  int Mirror() const;

  /// Stands in for the boxes of a character that is gone.
  mutable std::vector<HitBox> noBoxes;
  Handle<CharacterConfig> boxOwner;
  /// Hits that this actor ignores. Nothing adds to it; the resets take from it.
  std::vector<const Hit*> isHitBy;
  bool ishid = false;
};

}  // namespace vorda
