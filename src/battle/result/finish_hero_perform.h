// The heroines' entry at the end of a battle: the side heroines fly along drawn curves, then the centre heroine comes
// in with a white flash and slides aside.
#pragma once

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace vorda {

/// Builds a portrait of every heroine of the team and plays their entry; whatever screen plays the result's entry
/// starts it. One performance per component.
class FinishHeroPerform : public Component {
 public:
  /// The curves of one set, by position index.
  struct CurveSet {
    std::vector<AnimationCurve> _Idx;
  };

  /// The whole entry; `center` is the index of the centre heroine in the team, `onDone` runs as her flight ends.
  engine::Routine Flash(bool success, Action<> onDone, int center);
  /// The centre heroine's fade-out.
  engine::Routine Exit();
  void Init();

  const std::vector<Handle<engine::RectTransform>>& Portraits() const { return _heroSpineList; }
  float TotalTime() const { return _TotalTime; }
  float CenterTime() const { return _CenterTime; }

  float _CenterFadeOutTime = 0.2f;
  SERIALIZED Handle<GameObject> _mask;
  SERIALIZED Handle<engine::Animator> _BgFade;
  SERIALIZED std::vector<CurveSet> _PosCurve;
  SERIALIZED std::vector<CurveSet> _AlphaCurve;
  SERIALIZED std::vector<CurveSet> _ScaleCurve;

 private:
  void CreateSpine(int paintingID);
  void SetStartPos(int posIdx, int heroIdx);
  /// A side heroine's flight.
  engine::Routine Performance(int posIdx, int heroIdx);
  /// The centre heroine's flight, then her slide aside.
  engine::Routine PerformCenter();
  /// Along the curves of `posIdx` for `duration` seconds; the centre heroine's alpha is capped, the others' floored.
  engine::Routine FlyAlong(int posIdx, int heroIdx, float duration, bool center);
  Vector2 Target(int posIdx) const;
  void SetAlpha(int heroIdx, float alpha);
  float Alpha(int heroIdx) const;
  bool HasPortrait(int heroIdx) const;

  std::vector<Handle<engine::RectTransform>> _heroSpineList;
  int _Center = 0;
  int _RamdomSet = 0;
  float _TotalTime = 0;
  float _CenterTime = 0;
};

}  // namespace vorda
