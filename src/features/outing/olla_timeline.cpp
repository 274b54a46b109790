#include "features/outing/olla_timeline.h"

#include "core/objects/hierarchy.h"
#include "design/home/olla_configs.h"
#include "design/home/sd_configs.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "features/outing/olla_panel.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_agent_bubble.h"
#include "home/chibi/sd_stage_agent.h"

namespace vorda {
namespace {

constexpr char kPack[] = "OllaLDPack";
constexpr char kIdle[] = "B_idle01";
constexpr char kWalk[] = "B_walk";
constexpr float kScale = 0.85f;
constexpr float kGrow = 0.2f;
constexpr float kSettle = 0.5f;
/// Where the pair start and stop, from the area's camera spot.
constexpr Vector3 kHeroFrom{-4.5f, 0, 0};
constexpr Vector3 kHeroTo{-3.5f, 0, 0};
constexpr Vector3 kHostessFrom{-5, 0.5f, 0};
constexpr Vector3 kHostessTo{-4, 0.5f, 0};

}  // namespace

Handle<SpineAnimationMono> OllaTimeline::CopyIntoWorld(Handle<GameObject> figure, int order) {
  if (!figure) return nullptr;
  const Handle<GameObject> copy = engine::Instantiate(figure);
  // The copy walks; it neither speaks nor takes the figure's commands.
  for (const Handle<engine::BehaviourTree> tree : copy->GetComponents<engine::BehaviourTree>()) Destroy(tree);
  if (const Handle<SDAgentBubble> speech = copy->GetComponent<SDAgentBubble>()) Destroy(speech);
  ExtentionNorra::SetLayer(copy, engine::Layers::kDefault);
  copy->GetTransform()->SetLocalScale({0, 0, 0});
  for (const auto& renderer : copy->GetComponentsInChildren<engine::Renderer>(true)) renderer->sortingOrder = order;
  return copy->GetComponent<SpineAnimationMono>();
}

void OllaTimeline::Walk(Handle<SpineAnimationMono> walker, Vector3 to, float speed) {
  if (!walker) return;
  walker->Play(kWalk, true, 1, 0.2f);
  const float seconds = glm::distance(walker->GetTransform()->Position(), to) / speed;
  engine::Tweens::Move(walker->GetTransform(), to, seconds)->OnComplete(Bind(walker, [walker] {
    walker->Play(kIdle, true, 1, 0.2f);
  }));
}

Routine OllaTimeline::StageShow(Handle<OllaPanel> panel) {
  StageShowOver();
  // The pair leave the zone choice's side for the zone itself.
  if (const Handle<Transform> standing = panel->xuandifang->GetTransform()->Find("bgsd")) {
    standing->GetGameObject()->SetActive(false);
  }
  _SDOllaAgent = CopyIntoWorld(panel->_SDOllaAgent ? panel->_SDOllaAgent->GetGameObject() : nullptr, 12);
  _SDOllaAgentHostess =
      CopyIntoWorld(panel->_SDOllaAgentHostess ? panel->_SDOllaAgentHostess->GetGameObject() : nullptr, 13);
  co_await engine::Seconds(kGrow);
  // She faces the way that she walks.
  if (_SDOllaAgent) _SDOllaAgent->GetTransform()->SetLocalScale({kScale, kScale, kScale});
  if (_SDOllaAgentHostess) _SDOllaAgentHostess->GetTransform()->SetLocalScale({kScale, kScale, kScale});
  Handle<GameObject> pack = engine::Scenes::FindObject(kPack);
  while (!pack) {
    co_await engine::NextFrame();
    pack = engine::Scenes::FindObject(kPack);
  }
  if (!panel || !panel->targetOPArea()) co_return;
  const Vector3 at = pack->GetTransform()->Position();
  const Vector3 base{panel->targetOPArea()->_cc->CamPos, at.y, at.z};
  if (_SDOllaAgent) _SDOllaAgent->GetTransform()->SetPosition(base + kHeroFrom);
  if (_SDOllaAgentHostess) _SDOllaAgentHostess->GetTransform()->SetPosition(base + kHostessFrom);
  Walk(_SDOllaAgent, base + kHeroTo, 1);
  Walk(_SDOllaAgentHostess, base + kHostessTo, 1);
  co_await engine::Seconds(kSettle);
  if (!panel) co_return;
  // The people met take the poses of their events.
  for (const auto& [event, chibi] : panel->listPostSDAgents) {
    const OllaPostConfig* post = OllaPostConfig::_()->GetData(event.PostID);
    if (!post || !chibi) continue;
    const SDEventConfig* end = SDEventConfig::_()->GetData(post->endAction);
    const SDEventConfig* clip =
        post->SdEventClips.empty() ? nullptr : SDEventConfig::_()->GetData(post->SdEventClips[0]);
    if (!clip) continue;
    chibi->Play(clip->idle, false, 0, 0.2f);
    chibi->PlayQueue(end ? end->idle : clip->idle, true);
    const Vector3 scale = chibi->GetTransform()->LocalScale();
    chibi->GetTransform()->SetLocalScale({clip->isflip ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
  }
  panel->gridxdf->SetActive(false);
}

void OllaTimeline::StageShowOver() {
  for (Handle<SpineAnimationMono>* copy : {&_SDOllaAgent, &_SDOllaAgentHostess}) {
    if (*copy) Destroy((*copy)->GetGameObject());
    *copy = nullptr;
  }
}

}  // namespace vorda
