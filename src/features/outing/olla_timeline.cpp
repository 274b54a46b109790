/*
 * Stages the walk that opens a step: copies of the panel's pair are put into the world, set down
 * near the chosen area's camera spot and sent walking, and the people met take their poses.
 * OpenYanch waits for StageShow, which ends by hiding the area list. The copies stay in two
 * members until StageShowOver destroys them, which the panel calls when another area is picked.
 * That has to happen before the next StageShow, because it overwrites both members.
 */
#include "features/outing/olla_timeline.h"

#include <string>

#include "core/objects/hierarchy.h"
#include "core/time/coroutine_mgr.h"
#include "design/home/olla_configs.h"
#include "design/home/sd_configs.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/behaviour_tree_asset.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "features/outing/detail/chibis.h"
#include "features/outing/olla_panel.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

using namespace outing;

// StageShow looks the object up by this name, so it must match the one in the scene.
constexpr char kPack[] = "OllaLDPack";
constexpr float kScale = 0.85f;
// The copies stay at scale zero for this long, then take kScale in one go.
constexpr float kGrow = 0.2f;
constexpr float kSettle = 0.5f;
constexpr float kSpeed = 1;
/// The walking speed at which the pair's walk plays at its own pace.
constexpr float kPace = 0.01f;
constexpr float kControllerSpeed = 3;
/// Where the pair start and stop, from the area's camera spot.
constexpr Vector3 kHeroFrom{-4.5f, 0, 0};
constexpr Vector3 kHeroTo{-3.5f, 0, 0};
constexpr Vector3 kHostessFrom{-5, -0.5f, 0};
constexpr Vector3 kHostessTo{-4, -0.5f, 0};

// A tree without an asset does not count as speaking, so CommandTree may return it.
bool Speaks(const engine::BehaviourTree& tree) {
  return tree.GetAsset() && tree.GetAsset()->Name().find("SDBubble") != std::string::npos;
}

/// The tree that takes the agent's commands.
Handle<engine::BehaviourTree> CommandTree(Handle<GameObject> figure) {
  for (const Handle<engine::BehaviourTree> tree : figure->GetComponents<engine::BehaviourTree>()) {
    if (!Speaks(*tree)) return tree;
  }
  return nullptr;
}

}  // namespace

// Makes a world copy of a panel figure, invisible at first because its scale is zero. A missing
// figure gives null, which the later steps test for.
Handle<SDOllaAgent> OllaTimeline::CopyIntoWorld(Handle<SDOllaAgent> figure, int order) {
  if (!figure) return nullptr;
  const Handle<GameObject> copy = engine::Instantiate(figure->GetGameObject());
  ExtentionNorra::SetLayer(copy, engine::Layers::kDefault);
  copy->GetTransform()->SetLocalScale({0, 0, 0});
  for (const auto& renderer : copy->GetComponentsInChildren<engine::Renderer>(true)) renderer->sortingOrder = order;
  GiveController(copy, kIdle, kWalk, kPace)->Speed(kControllerSpeed);
  // The shadow lies one order below its figure: 11 under the hero at 12, and 12 under the hostess
  // at 13.
  OllaPanel::CreateShadowForSD(copy, order - 1, std::string(engine::Layers::Name(engine::Layers::kDefault)));
  return copy->GetComponent<SDOllaAgent>();
}

void OllaTimeline::Walk(Handle<SDOllaAgent> walker, Vector3 to) {
  if (!walker) return;
  walker->MoveTo(to, kSpeed, kWalk);
  // The target is given before the tree starts, so the tree has a walk to carry out from its first
  // run.
  if (const Handle<engine::BehaviourTree> tree = CommandTree(walker->GetGameObject())) tree->Start();
}

Routine OllaTimeline::StageShow(Handle<OllaPanel> panel) {
  _SDOllaAgent = CopyIntoWorld(panel->_SDOllaAgent, 12);
  _SDOllaAgentHostess = CopyIntoWorld(panel->_SDOllaAgentHostess, 13);
  co_await engine::Seconds(kGrow);
  for (const Handle<SDOllaAgent> walker : {_SDOllaAgent, _SDOllaAgentHostess}) {
    if (walker) walker->GetTransform()->SetLocalScale({kScale, kScale, kScale});
  }
  Handle<GameObject> pack = engine::Scenes::FindObject(kPack);
  // The zone's scene may still be loading, so the object is looked for again on the next frame
  // until it turns up.
  while (!pack) {
    co_await engine::NextFrame();
    pack = engine::Scenes::FindObject(kPack);
  }
  // The panel may have closed or lost its area during the wait, and the positions depend on both.
  if (!panel || !panel->targetOPArea()) co_return;
  const Vector3 at = pack->GetTransform()->Position();
  // Only x comes from the area. With CamPos 10 the hero walks from 5.5 to 6.5 and the hostess from
  // 5 to 6, half a unit lower.
  const Vector3 base{panel->targetOPArea()->_cc->CamPos, at.y, at.z};
  if (_SDOllaAgent) _SDOllaAgent->GetTransform()->SetPosition(base + kHeroFrom);
  if (_SDOllaAgentHostess) _SDOllaAgentHostess->GetTransform()->SetPosition(base + kHostessFrom);
  Walk(_SDOllaAgent, base + kHeroTo);
  Walk(_SDOllaAgentHostess, base + kHostessTo);
  co_await engine::Seconds(kSettle);
  // Checked again after the pause, since the panel is needed for the last line.
  if (!panel) co_return;
  // The people met take the poses of their events.
  for (const auto& [event, chibi] : PlayerResources::Instance()->listPostSDAgents) {
    const OllaPostConfig* post = OllaPostConfig::_()->GetData(event.PostID);
    if (!post || !chibi) continue;
    const Handle<SDSpineAnimationController> controller = chibi->GetComponent<SDSpineAnimationController>();
    if (const SDEventConfig* end = SDEventConfig::_()->GetData(post->endAction); end && controller) {
      controller->EditorIdleName = end->idle;
    }
    if (post->SdEventClips.empty()) continue;
    const SDEventConfig* clip = SDEventConfig::_()->GetData(post->SdEventClips[0]);
    if (!clip) continue;
    if (const Handle<SDOllaAgent> agent = chibi->GetComponent<SDOllaAgent>()) agent->Play(clip->idle, 1, true);
    const Vector3 scale = chibi->GetTransform()->LocalScale();
    // The sign is set from the absolute value, so playing the event twice does not turn the figure
    // back: -0.85 with isflip stays -0.85.
    chibi->GetTransform()->SetLocalScale({clip->isflip ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    chibi->SetFlip(clip->isflip);
  }
  // Started without waiting, so the step goes on while the list is still moving out.
  CoroutineMgr::Instance()->MyStartCoroutine(panel->QuyuSHow(false));
}

void OllaTimeline::StageShowOver() {
  // The loop goes over the addresses, so the members themselves become null and a second call does
  // nothing.
  for (Handle<SDOllaAgent>* copy : {&_SDOllaAgent, &_SDOllaAgentHostess}) {
    if (*copy) Destroy((*copy)->GetGameObject());
    *copy = nullptr;
  }
}

}  // namespace vorda
