/*
 * Shows timed effects at a chibi's head bone and reuses their objects through a pool. Loading a
 * group caches its motions; playing then draws one of them, and a routine shows it for the drawn
 * number of passes. The routine, the visibility switch and the closing calls all work on the
 * single effect held in _MoGo, which goes back to the pool when it ends or is hidden. The pool
 * knows its own objects by instance id, and keeps idle ones inactive in a stack for each template
 * path.
 */
#include "home/chibi/motion_agent.h"

#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "core/text/text.h"
#include "design/home/motion_configs.h"
#include "engine/object/random.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "home/chibi/sd_agent.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

constexpr char kHeadBone[] = "headtop";

}  // namespace

void MotionAgent::OnCreate() {
  _MeshRenderer = GetComponent<engine::Renderer>();
  _SkeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  _SDAgent = GetComponent<SDAgent>();
}

void MotionAgent::OnEnable() {
  maEnable = true;
  PlayMotion();
}

void MotionAgent::OnDisable() { maEnable = false; }

void MotionAgent::OnDestroy() {
  CloseMotion();
  Close();
}

bool MotionAgent::LoadMotion(const std::string& groupname) {
  // An empty name leaves the group loaded before as the current one.
  if (groupname.empty()) return false;
  MotionGroupName = groupname;
  // A group is cached even when none of its rows has a motion, so its tables are read only once.
  if (motionGroup2motiondatas.contains(groupname)) return true;
  std::vector<const MotionConfig*> motions;
  for (const MotionGroupConfig* row : MotionGroupConfig::_()->GetData(groupname)) {
    if (const MotionConfig* motion = MotionConfig::_()->GetData(row->res)) motions.push_back(motion);
  }
  motionGroup2motiondatas[groupname] = std::move(motions);
  return true;
}

float MotionAgent::CalMotionDuring(const std::string& /*motionname*/) {
  const auto rows = MotionGroupConfig::_()->GetData(MotionGroupName);
  if (rows.empty()) return 0;
  listPlay.clear();
  const auto cached = motionGroup2motiondatas.find(MotionGroupName);
  if (cached == motionGroup2motiondatas.end()) return 0;
  for (const MotionConfig* motion : cached->second) {
    // Each motion gets a draw of its own, and the first hit ends the search, so listPlay holds one
    // motion at most. Earlier motions in the group therefore have the first chance.
    const int draw = engine::Random::Range(0, 100);
    for (const MotionGroupConfig* row : rows) {
      // Both bounds are excluded: for a range of 0 to 50, draws of 1 to 49 match, while 0 and 50
      // do not.
      if (row->res != motion->name || !(row->percent.x < draw && draw < row->percent.y)) continue;
      listPlay.push_back(motion);
      PlayTimes = row->times;
      // In milliseconds: times 1, during 1000, rocktime 500 and a row's times of 3 give 1 * 1500 *
      // 3 = 4500. The routine's single-frame waits are not counted.
      return static_cast<float>(motion->times * (motion->during + motion->rocktime) * row->times);
    }
  }
  return 0;
}

float MotionAgent::PlayMotion() {
  // The running routine reads listPlay and PlayTimes, which the next call replaces, so it is
  // stopped first. This also clears the handle that is tested before a new start.
  CloseMotion();
  const float during = CalMotionDuring("");
  // A hidden chibi has no routine to run, and starting one would be refused with an error; enabling it plays again.
  if (!playing && GetGameObject()->IsActiveInHierarchy()) playing = StartRoutine(Playing(this));
  // The length is returned even if the chibi is hidden and no routine was started.
  return during;
}

Routine MotionAgent::Playing(Handle<MotionAgent> agent) {
  while (agent->PlayTimes > 0) {
    for (size_t i = 0; i < agent->listPlay.size(); ++i) {
      const MotionConfig& motion = *agent->listPlay[i];
      agent->PlayOneShot(motion.res, "", motion.offset.x, motion.offset.y, motion.isflip == 1);
      // The tables count in milliseconds and the wait in seconds; the cast keeps the fraction, so
      // 1500 waits 1.5 seconds.
      co_await engine::Seconds(static_cast<float>(motion.during) / 1000);
      // The effect is still held during this second wait, as Close comes after it.
      co_await engine::Seconds(static_cast<float>(motion.rocktime) / 1000);
      agent->Close();
      co_await engine::NextFrame();
    }
    // With nothing in listPlay this is the only wait of a pass, and it keeps the loop from running
    // through all its passes in one frame.
    co_await engine::NextFrame();
    agent->PlayTimes -= 1;
  }
  // Clears the routine's handle as well, so that PlayMotion can start another.
  agent->CloseMotion();
}

void MotionAgent::CloseMotion() {
  if (playing) engine::StopRoutine(std::exchange(playing, nullptr));
  playing = nullptr;
  Close();
}

void MotionAgent::Close() {
  if (!_MoGo) return;
  _EffectGroup = nullptr;
  // The handle is emptied as the effect is handed over, so a second Close cannot push the same
  // object onto the pool's stack again.
  MotionEffectPool::Instance()->RecycleEffect(std::exchange(_MoGo, nullptr));
}

void MotionAgent::PlayOneShot(const std::string& res, const std::string& /*parentname*/, float offset_x, float offset_y,
                              bool flip) {
  Enableshow();
  UpdateCommon();
  // The pool names each effect after its template path, so an equal name means that this effect is
  // already up and is left alone.
  if (!_isVisible || res.empty() || (_MoGo && _MoGo->Name() == res)) return;
  _MoGo = MotionEffectPool::Instance()->GetEffect(res);
  if (!_MoGo) return;
  if (FineBone(kHeadBone, topPos)) {
    // Offsets are in hundredths of a unit: 50 moves the effect by 0.5.
    _MoGo->GetTransform()->SetPosition(topPos + Vector3(offset_x / 100, offset_y / 100, 0));
    _MoGo->GetTransform()->SetParent(GetTransform());
    ExtentionNorra::SetAsParentLayer(_MoGo);
  }
  const int order = _MeshRenderer ? _MeshRenderer->sortingOrder : 0;
  ExtentionNorra::RunTimeSetting(_MoGo, order, GetTransform()->Position().z);
  ExtentionNorra::SetScale(_MoGo, _Scale);
  if (flip) ExtentionNorra::SetFlip(_MoGo);
  // The call at the top reported the state before the effect was fetched; this one reports that it
  // is now shown.
  UpdateCommon();
}

// Hiding does not stop the routine: its passes go on, and PlayOneShot returns early in them.
// Showing again brings nothing back by itself; the next PlayOneShot does.
void MotionAgent::FreshShow(bool alpha) {
  _isVisible = alpha;
  Enableshow();
  UpdateCommon();
}

void MotionAgent::Enableshow() {
  if (_MoGo && !_isVisible) MotionEffectPool::Instance()->RecycleEffect(std::exchange(_MoGo, nullptr));
}

void MotionAgent::UpdateCommon() {
  if (_SDAgent) _SDAgent->SetIsOpenMotionAgent(static_cast<bool>(_MoGo));
}

Vector2 MotionAgent::string2Vector2(const std::string& c, char split) const {
  const std::vector<std::string> parts = SplitAny(c, {&split, 1});
  return {Parse<float>(parts.at(0)), Parse<float>(parts.at(1))};
}

bool MotionAgent::FineBone(const std::string& bonename, Vector3& pos) const {
  pos = Vector3(0);
  // Covers a call made before OnCreate has filled in the field.
  const Handle<engine::SkeletonAnimation> skeleton =
      _SkeletonAnimation ? _SkeletonAnimation : GetComponent<engine::SkeletonAnimation>();
  const auto posed = skeleton ? skeleton->GetSkeleton() : nullptr;
  const engine::Bone* bone = posed ? posed->FindBone(bonename) : nullptr;
  if (!bone) return false;
  pos = GetTransform()->TransformPoint(Vector3(bone->worldX, bone->worldY, GetTransform()->Position().z));
  return true;
}

// The pool.

void MotionEffectPool::OnAwake() { m_transformCache = GetTransform(); }

void MotionEffectPool::OnDestroy() {
  m_dicGoToName.clear();
  for (auto it = m_dicGo.begin(); it != m_dicGo.end(); ++it) {
    // An iterator of this map gives only const access through its pair; value() is what allows the
    // stack to be popped.
    auto& stack = it.value();
    for (; !stack.empty(); stack.pop()) {
      if (stack.top()) engine::Destroy(stack.top());
    }
  }
  m_dicGo.clear();
}

std::stack<Handle<GameObject>>& MotionEffectPool::GetGoStack(const std::string& strPath) { return m_dicGo[strPath]; }

Handle<GameObject> MotionEffectPool::GetEffect(const std::string& strPath) {
  std::stack<Handle<GameObject>>& stack = GetGoStack(strPath);
  while (!stack.empty() && !stack.top()) stack.pop();
  Handle<GameObject> effect;
  if (stack.empty()) {
    effect = AssetBundleManager::Instance()->InstantiatePrefab(strPath);
    if (!effect) return nullptr;
    effect->SetName(strPath);
    // RecycleEffect finds the right stack through this entry, which stays for as long as the pool
    // keeps its records, so an object can go out and come back many times.
    m_dicGoToName[effect->InstanceId()] = strPath;
  } else {
    effect = stack.top();
    stack.pop();
  }
  effect->SetActive(true);
  return effect;
}

void MotionEffectPool::RecycleEffect(Handle<GameObject> go) {
  if (!go) return;
  const auto made = m_dicGoToName.find(go->InstanceId());
  if (made == m_dicGoToName.end()) {
    engine::Destroy(go);
    return;
  }
  GetGoStack(made->second).push(go);
  // Moved under the pool's own transform, the idle effect no longer hangs on the chibi that showed
  // it.
  go->GetTransform()->SetParent(m_transformCache);
  ExtentionNorra::ResetScale(go);
  go->SetActive(false);
}

namespace Motion {

bool Clamp(int min, int max, int percent) { return min < percent && percent < max; }

}  // namespace Motion

}  // namespace vorda
