/*
 * Plays the entry of the team's portraits at the end of a battle. Flash builds the portraits,
 * sends the side heroines in by random order if the battle was won, then brings in the centre
 * heroine under a white flash and calls back. Exit later fades her out. The flights run as
 * coroutines of their own and share the chosen curve set, the two durations and the centre index,
 * so Init must set these up before any flight begins.
 */
#include "battle/result/finish_hero_perform.h"

#include <algorithm>

#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "battle/stage/team_prefs.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_config.h"
#include "design/home/hon_jin_config.h"
#include "design/stages/stage_result_configs.h"
#include "engine/anim/animator.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "player/card.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/portraits.h"

namespace vorda {
namespace {

/// The design's aspect ratio, 1334 / 750.
constexpr float kDesignAspect = 1.7786666f;
/// Beyond the screen's edge, where a start position of 1 lies.
constexpr float kOffScreen = 500;
// Where the slide of PerformCenter ends and that of Exit begins. Both use this one constant, so
// the portrait does not jump between them.
constexpr float kCenterSlideX = -430;
constexpr float kExitSlideX = -120;
constexpr int kBattleScene = 4;
constexpr char kPetals[] = "Effect/Prefabe/seceneeffect_yinghuapiaoluo";
constexpr char kWhiteFlash[] = "Effect/Prefabe/seceneeffect_quanpingbai";

// Counts keys from the end: for keys at 0, 0.4 and 0.9, 0 gives 0.9 and 1 gives 0.4. A curve with
// too few keys gives 0.
float LastKeyTime(const AnimationCurve& curve, int fromEnd) {
  const int index = static_cast<int>(curve.keys.size()) - 1 - fromEnd;
  return index >= 0 ? curve.keys[index].time : 0;
}

bool Won() {
  const StageManager& stage = *StageManager::Instance();
  // A PVE result takes precedence over the stage status. With neither, the battle counts as not
  // won.
  if (stage._PVEResult) return stage._PVEResult->Result;
  return stage.GetStageStatus() && stage.GetStageStatus()->success;
}

Handle<engine::SkeletonGraphic> GraphicOf(Handle<RectTransform> portrait) {
  return portrait ? portrait->GetGameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
}

// Falls back to `otherwise` when the set or the curve is missing. The flights pass 1, which puts a
// portrait on its target at once, opaque and at full size.
float Evaluate(const std::vector<FinishHeroPerform::CurveSet>& sets, int set, int index, float time, float otherwise) {
  if (set < 0 || set >= std::ssize(sets) || index >= std::ssize(sets[set]._Idx)) return otherwise;
  return sets[set]._Idx[index].Evaluate(time);
}

}  // namespace

void FinishHeroPerform::Init() {
  if (const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->curTeam()) {
    for (const std::shared_ptr<Card>& card : team->heroList) {
      // Empty slots and cards without a config get no portrait, so indices into _heroSpineList
      // count portraits, not team slots.
      if (card && card->config) CreateSpine(card->config->PaintingID());
    }
  }
  _RamdomSet = _PosCurve.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_PosCurve.size()));
  if (_PosCurve.empty() || _PosCurve[_RamdomSet]._Idx.empty()) return;
  const std::vector<AnimationCurve>& curves = _PosCurve[_RamdomSet]._Idx;
  // The index of the last side heroine: five portraits leave four at the sides, numbered 0 to 3. A
  // lone portrait gives -1 and so adds no side time.
  const int sides = static_cast<int>(_heroSpineList.size()) - 2;
  const float side = sides >= 0 && sides < std::ssize(curves) ? LastKeyTime(curves[sides], 1) : 0;
  _CenterTime = LastKeyTime(curves.back(), 0);
  // With a side time of 0.8 and a centre time of 1.5 the total is 2.3. Flash starts the centre
  // after 0.8, so the side flights end at about the same time as hers.
  _TotalTime = side + _CenterTime;
}

void FinishHeroPerform::CreateSpine(int paintingID) {
  const Handle<GameObject> holder = GameObject::Create<RectTransform>(std::to_string(paintingID), GetTransform());
  const Handle<RectTransform> rect = RectTransform::Of(holder);
  const HonjinAssConfig* ass = HonjinAssConfig::_()->GetData(paintingID);
  const float screenAspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // Enlarges portraits on screens narrower than the design and never shrinks them. A 4:3 screen
  // gives about 1.7787 / 1.3333 = 1.33, while a wider screen than the design's stays at 1.
  const float scale = std::max(1.0f, kDesignAspect / screenAspect);
  UtilGame::SetCharater(holder->GetTransform(), paintingID, scale * (ass ? ass->Common_Scale : 1),
                        ass ? ass->ScreenRatio : 1, Won() ? "idle" : "idle2", SceneType{kBattleScene});
  // A waiting place. SetStartPos moves the portrait to its real start; after a lost battle the
  // side portraits remain here.
  rect->SetLocalPosition(Vector3(-2200, 1000, 0));
  rect->SetLocalScale(Vector3(1));
  _heroSpineList.push_back(rect);
}

engine::Routine FinishHeroPerform::Flash(bool success, Action<> onDone, int center) {
  Init();
  std::vector<int> left;
  for (int i = 0; i < std::ssize(_heroSpineList); ++i) {
    if (i != center) left.push_back(i);
  }
  std::vector<int> side;
  // Draws without putting back, so each side heroine comes up exactly once. With centre 2 of five,
  // `left` is 0, 1, 3, 4; drawing index 1 sends heroine 1 first and leaves 0, 3, 4.
  while (!left.empty()) {
    const int drawn = engine::Random::Range(0, static_cast<int>(left.size()));
    side.push_back(left[drawn]);
    left.erase(left.begin() + drawn);
  }
  // Set before the first SetStartPos, which also recolours the centre portrait.
  _Center = center;
  const Handle<CoroutineMgr> host = CoroutineMgr::Instance();
  if (success) {
    for (int i = 0; i < std::ssize(side); ++i) {
      SetStartPos(i, side[i]);
      // Gives the start position one frame before the flight reads it as its origin, and staggers
      // the heroines by a frame each.
      co_await engine::NextFrame();
      host->MyStartCoroutine(Performance(i, side[i]));
    }
    UtilGame::LoadEffect(kPetals, GetGameObject(), nullptr, 1, true, true, Vector3(0), false);
    // What remains is the side time from Init, so the centre sets off while the others are still
    // flying.
    co_await engine::Seconds(_TotalTime - _CenterTime);
  }
  SetStartPos(static_cast<int>(side.size()), _Center);
  if (const Handle<GameObject> flash =
          UtilGame::LoadEffect(kWhiteFlash, GetGameObject(), nullptr, 1, true, true, Vector3(0), false)) {
    Vector3 position = flash->GetTransform()->LocalPosition();
    // Moves the flash down by half the screen height, -375 on a screen 750 high.
    position.y = -static_cast<float>(engine::Screen::Height() / 2);
    flash->GetTransform()->SetLocalPosition(position);
  }
  if (_BgFade) _BgFade->Play("FinishFlashBg");
  host->MyStartCoroutine(PerformCenter());
  // Covers the centre's flight only. The callback therefore comes while her slide to the left is
  // still to be played.
  co_await engine::Seconds(_CenterTime);
  if (onDone) onDone();
}

Vector2 FinishHeroPerform::Target(int posIdx) const {
  const FinishFlashHeroConfig::Positions set =
      FinishFlashHeroConfig::_()->GetRadomSet(_RamdomSet).value_or(FinishFlashHeroConfig::Positions{});
  // Entries 2 and 3 hold the target as fractions of half the screen. On a screen 1334 wide, 0.5
  // gives x = 333.5. Without them the portrait flies to the local origin.
  if (posIdx >= std::ssize(set) || set[posIdx].size() < 4) return Vector2(0);
  const float halfWidth = static_cast<float>(engine::Screen::Width() / 2);
  const float halfHeight = static_cast<float>(engine::Screen::Height() / 2);
  return Vector2(set[posIdx][2] * halfWidth, set[posIdx][3] * halfHeight);
}

void FinishHeroPerform::SetStartPos(int posIdx, int heroIdx) {
  const FinishFlashHeroConfig::Positions set =
      FinishFlashHeroConfig::_()->GetRadomSet(_RamdomSet).value_or(FinishFlashHeroConfig::Positions{});
  // Without a start entry the portrait stays where it is, and its flight sets off from there.
  if (posIdx >= std::ssize(set) || set[posIdx].size() < 2 || !HasPortrait(heroIdx)) return;
  const float halfWidth = static_cast<float>(engine::Screen::Width() / 2);
  const float halfHeight = static_cast<float>(engine::Screen::Height() / 2);
  // Entries 0 and 1 are fractions of half the screen plus the margin: on a screen 1334 wide, 1
  // gives 667 + 500 = 1167.
  _heroSpineList[heroIdx]->SetLocalPosition(
      Vector3(set[posIdx][0] * (halfWidth + kOffScreen), set[posIdx][1] * (halfHeight + kOffScreen), 0));
  // The centre heroine takes on the colour of the heroine placed last, and stays unseen until her own flight.
  const auto from = GraphicOf(_heroSpineList[heroIdx]);
  const auto centre = HasPortrait(_Center) ? GraphicOf(_heroSpineList[_Center]) : nullptr;
  if (from && centre) centre->SetColor(from->GetColor().WithAlpha(0));
}

// The centre and the set of curves are fields that a script may set outside their lists as the entry plays.
bool FinishHeroPerform::HasPortrait(int heroIdx) const { return heroIdx >= 0 && heroIdx < std::ssize(_heroSpineList); }

float FinishHeroPerform::Alpha(int heroIdx) const {
  const auto graphic = HasPortrait(heroIdx) ? GraphicOf(_heroSpineList[heroIdx]) : nullptr;
  // Without a graphic the portrait counts as invisible, which lets Exit finish at once.
  return graphic ? graphic->GetColor().a : 0;
}

void FinishHeroPerform::SetAlpha(int heroIdx, float alpha) {
  if (!HasPortrait(heroIdx)) return;
  if (const auto graphic = GraphicOf(_heroSpineList[heroIdx])) {
    // Only the alpha changes, so the colour that SetStartPos copied to the centre is kept.
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
  }
}

engine::Routine FinishHeroPerform::Performance(int posIdx, int heroIdx) {
  co_await FlyAlong(posIdx, heroIdx, _TotalTime, false);
}

engine::Routine FinishHeroPerform::PerformCenter() {
  const bool inSets = _RamdomSet >= 0 && _RamdomSet < std::ssize(_PosCurve);
  // The centre uses the last curve of the set, the same one from which Init takes _CenterTime.
  const int last = inSets ? static_cast<int>(_PosCurve[_RamdomSet]._Idx.size()) - 1 : 0;
  co_await FlyAlong(last, _Center, _CenterTime, true);
  // Checked again, because _Center may have changed during the flight.
  if (!HasPortrait(_Center)) co_return;
  const Handle<RectTransform> portrait = _heroSpineList[_Center];
  if (_mask) _mask->SetActive(true);
  for (float u = 0; u < 1;) {
    // Twice the frame time makes the slide last half a second, and the cap at 1 makes it end
    // exactly on kCenterSlideX.
    u = std::min(1.0f, u + 2 * engine::Time::Delta());
    Vector3 position = portrait->LocalPosition();
    // Counts from 0 and not from where the flight ended, so the motion is smooth if her target x
    // is 0.
    position.x = kCenterSlideX * u;
    portrait->SetLocalPosition(position);
    co_await engine::NextFrame();
  }
}

engine::Routine FinishHeroPerform::FlyAlong(int posIdx, int heroIdx, float duration, bool center) {
  if (!HasPortrait(heroIdx)) co_return;
  const Handle<RectTransform> portrait = _heroSpineList[heroIdx];
  const Vector2 target = Target(posIdx);
  // Origin and target are read once, before the first move. Every frame blends between these two,
  // so no error builds up from frame to frame.
  const Vector3 origin = portrait->LocalPosition();
  for (float t = 0; t < duration;) {
    // Time moves on before the curves are read, so the last pass samples them at `duration` or
    // just beyond.
    t += engine::Time::Delta();
    // The clamp keeps the portrait between origin and target, even where the curve overshoots.
    // From 1167 to 333.5, a value of 0.5 gives x = 750.25.
    const float k = std::clamp(Evaluate(_PosCurve, _RamdomSet, posIdx, t, 1), 0.0f, 1.0f);
    portrait->SetLocalPosition(Vector3(origin.x + (target.x - origin.x) * k, origin.y + (target.y - origin.y) * k, 0));
    const float alpha = Evaluate(_AlphaCurve, _RamdomSet, posIdx, t, 1);
    SetAlpha(heroIdx, center ? std::min(alpha, 1.0f) : std::max(alpha, 0.0f));
    portrait->SetLocalScale(Vector3(Evaluate(_ScaleCurve, _RamdomSet, posIdx, t, 1)));
    co_await engine::NextFrame();
  }
}

engine::Routine FinishHeroPerform::Exit() {
  if (!HasPortrait(_Center)) co_return;
  const Handle<RectTransform> portrait = _heroSpineList[_Center];
  const float step = engine::Time::Delta() / _CenterFadeOutTime;
  // Starts from the alpha that the portrait has now, so an exit from a half-faded state takes
  // fewer steps.
  for (float alpha = Alpha(_Center); alpha > 0;) {
    alpha = std::max(0.0f, alpha - step);
    SetAlpha(_Center, alpha);
    Vector3 position = portrait->LocalPosition();
    // The position follows from the alpha: 1 gives -430, 0.75 gives -460 and 0 gives -550, so
    // slide and fade end together.
    position.x = (1 - alpha) * kExitSlideX + kCenterSlideX;
    portrait->SetLocalPosition(position);
    co_await engine::NextFrame();
  }
}

}  // namespace vorda
