/*
 * Makes chibis by cloning a small set of prefab copies that are instantiated once and kept parked.
 * The ending of an AI name picks the copy, and NewCacheSDAgent clones it and gives the clone the
 * skeleton of the wanted figure. LoadHonJinDataCache builds on that for the home base: it places
 * the chibi, sets its drawing order, effect and mirroring, and finally fills its behaviour tree.
 * The shared instance comes into being on the first call of _() and lasts until Unload.
 */
#include "home/hub/hon_jin_cache.h"

#include <memory>

#include "assets/asset_bundle_info.h"
#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "core/text/text.h"
#include "design/global_design_config.h"
#include "design/home/sd_configs.h"
#include "design/home/sd_way_point_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_animation.h"
#include "home/chibi/hon_jin_sd_cfg.h"
#include "home/chibi/motion_agent.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/task_agent.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"
#include "player/player_resources.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

// The copies are parked here, and LoadHonJinDataCache moves its clone to a way point. Other
// callers of NewCacheSDAgent have to place the chibi themselves.
constexpr Vector3 kFarAway{1000, 1000, 1000};
constexpr char kHomeLayer[] = "HonJin";

// Effects come in two variants told apart by suffix: a resource "x" loads as "x_n" at night and as
// "x_d" by day.
std::string DayOrNight(const std::string& res) { return res + (PlayerResources::Instance()->isNight() ? "_n" : "_d"); }

// Values are set in list order. If one throws, those before it stay set and the rest are skipped.
void SetVariables(engine::BehaviourTree& tree, const std::vector<std::pair<std::string, engine::Any>>& values) {
  for (const auto& [name, value] : values) tree.SetVariable(name, value);
}

}  // namespace

std::unique_ptr<HonJinCache> HonJinCache::_self = engine::FirstValue<_self>();

HonJinCache& HonJinCache::_() {
  if (!_self) {
    _self = std::make_unique<HonJinCache>();
    _self->CacheInit();
  }
  return *_self;
}

// References obtained from _() dangle after this. The next call of _() builds a new cache and
// instantiates the copies again.
void HonJinCache::Unload() {
  // The copies outlive every scene, so nothing else would ever take them away.
  if (_self) {
    // A new kind of copy has to be added here as well as in CacheInit and CopyFor, or it stays
    // behind after the unload.
    for (const Handle<GameObject>& copy :
         {_self->cachePrefabHonJinSD, _self->cachePrefabHonJinDeco, _self->cachePrefabStageSD,
          _self->cachePrefabGaidenSD, _self->cachePrefabHonjinPrincess, _self->cachePrefabOllaSD}) {
      if (copy) engine::Destroy(copy);
    }
  }
  _self.reset();
}

void HonJinCache::CacheInit() {
  // A second run would overwrite the handles, and Unload could no longer reach the first set of
  // copies.
  if (_hasInit) return;
  const auto copy = [](std::string_view path) {
    return AssetBundleManager::Instance()->InstantiatePrefab(path, kFarAway, Quaternion(1, 0, 0, 0));
  };
  cachePrefabHonJinSD = copy("Prefab/cachePrefabHonJinSD");
  cachePrefabHonJinDeco = copy("Prefab/cachePrefabHonJinDeco");
  cachePrefabStageSD = copy("Prefab/cachePrefabStageSD");
  cachePrefabGaidenSD = copy("Prefab/cachePrefabGaidenSD");
  cachePrefabHonjinPrincess = copy("Prefab/cachePrefabHonjinPrincess");
  cachePrefabOllaSD = copy("Prefab/cachePrefabOllaSD");
  _hasInit = true;
}

// Every ending is tested and the last match wins. None of the present endings is the tail of
// another, so the order does not matter yet; a new one such as "SD" would match several names. The
// comparison is case-sensitive. An unknown ending gives null, which makes NewCacheSDAgent give up
// before it clones anything.
Handle<GameObject> HonJinCache::CopyFor(const std::string& ai) const {
  Handle<GameObject> chosen;
  for (const auto& [ending, copy] : {std::pair{"HonJinSD", cachePrefabHonJinSD},
                                     {"HonJinDeco", cachePrefabHonJinDeco},
                                     {"StageSD", cachePrefabStageSD},
                                     {"HonJinGaidenSD", cachePrefabGaidenSD},
                                     {"HonjinPrincess", cachePrefabHonjinPrincess},
                                     {"OllaSD", cachePrefabOllaSD}}) {
    if (ai.ends_with(ending)) chosen = copy;
  }
  return chosen;
}

// The animation state exists only once the skeleton has been initialized, so an earlier call
// answers false.
bool HonJinCache::IsHaveAnimation(Handle<engine::SkeletonAnimation> skeleton, const std::string& animationname) {
  const auto state = skeleton ? skeleton->GetState() : nullptr;
  return state && state->GetData().FindAnimation(animationname) != nullptr;
}

// Returns null when no copy fits, the figure has no skeleton or its idle animation is missing. In
// the last two cases the clone already exists and is destroyed before returning.
Handle<SDAgent> HonJinCache::NewCacheSDAgent(const SDConfig& sdc, const std::string& ai, bool isStoryMode) {
  const Handle<GameObject> copy = CopyFor(ai);
  if (!copy) return nullptr;
  const Handle<GameObject> clone = engine::Instantiate(copy);
  ExtentionNorra::SetLayer(clone, engine::Layers::Index(kHomeLayer));
  clone->SetName(sdc.name);
  const Handle<SDAgent> agent = clone->GetComponent<SDAgent>();
  if (const Handle<Element> element = WoW::Add(clone)) {
    element->_Mahatten = WoW::Current();
    element->_sdAgent = agent;
    agent->_Element = element;
  }

  // The figure is not instantiated; it merely lends its skeleton data and skin to the clone's own
  // skeleton component.
  const auto figure = AssetBundleManager::Instance()->LoadAsset<engine::Template>(clone, sdc.resFullName);
  const auto source = figure ? figure->Root()->GetComponent<engine::SkeletonAnimation>() : nullptr;
  const auto skeleton = clone->GetComponent<engine::SkeletonAnimation>();
  if (!source || !skeleton) {
    engine::Destroy(clone);
    return nullptr;
  }
  skeleton->skeletonDataAsset = source->skeletonDataAsset;
  skeleton->initialSkinName = source->initialSkinName;
  skeleton->ownData = true;
  // The prefab's own animation name may not exist in the new skeleton, so it is cleared before the
  // forced rebuild. The data and skin must also be assigned before Initialize, which reads them.
  skeleton->animationName.clear();
  skeleton->Initialize(true);
  if (!IsHaveAnimation(skeleton, sdc.spineanimation)) {
    engine::Destroy(clone);
    return nullptr;
  }
  skeleton->GetState()->SetAnimation(0, sdc.spineanimation, true);

  // Null is normal here: outside story mode no companion is looked for, and in it a figure may
  // have none.
  const Handle<GameObject> companion = isStoryMode ? StoryCompanion(sdc, clone) : nullptr;
  const Handle<SDSpineAnimationController> controller = agent->AnimationController();
  controller->SetIdleWalk(sdc.spineanimation, sdc.walk);
  controller->EditorMoveSpeed = sdc.speed / 100;
  controller->Initialize(companion);
  agent->InitShadow(skeleton);
  agent->SetShadowLayer(kHomeLayer);
  return agent;
}

// The name comes from the figure's folder: "art/sd/hero01/body" gives the folder "hero01", the
// name "hero01_yan" and the path "art/sd_yan/hero01_yan". A name without a slash is used whole,
// because npos + 1 wraps to 0.
Handle<GameObject> HonJinCache::StoryCompanion(const SDConfig& sdc, Handle<GameObject> owner) {
  const std::string folder = sdc.resFullName.substr(0, sdc.resFullName.rfind('/'));
  const std::string name = folder.substr(folder.rfind('/') + 1) + "_yan";
  const std::string path = "art/sd_yan/" + name;
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  Handle<AssetBundleInfo> bundle = bundles->GetAssetBundleInfo(path);
  const AssetBundleDataReader* manifest = bundles->depInfoReader();
  // When the companion has no bundle of its own, the common one is tried, but only if the manifest
  // lists it.
  if (!bundle && manifest && manifest->ContainsAssetBundle("art/sd_yan_bun")) {
    bundle = bundles->LoadAssetBundle("art/sd_yan_bun");
  }
  if (!bundle || !bundle->Contains(name)) return nullptr;
  const auto figure = bundles->LoadAsset<engine::Template>(owner, path);
  return figure ? engine::Instantiate(figure->Root()) : nullptr;
}

// The map and both table rows are checked before anything is cloned, so these early returns leave
// nothing to clean up.
Handle<SDAgent> HonJinCache::LoadHonJinDataCache(const HonJinSDCfg& e, HonJinTopology hjn) {
  Handle<Mahatten> map;
  const std::string zone = ToLower(engine::EnumName(hjn));
  if (!WoW::GetMahatten(zone, map)) return nullptr;
  const SDConfig* sdc = SDConfig::LoadSD(e.SDID);
  SDEventConfig* ev = SDEventConfig::LoadSDEventCSV(e.sdeventid);
  if (!sdc || !ev) return nullptr;
  const Handle<SDAgent> agent = NewCacheSDAgent(*sdc, ev->ai, false);
  if (!agent) return nullptr;

  agent->hjtBirth = hjn;
  const Handle<GameObject> object = agent->GetGameObject();
  object->SetName(zone + "_" + std::to_string(e.SDID));
  agent->_TaskAgent = object->GetComponent<TaskAgent>();
  agent->_MotionAgent = object->GetComponent<MotionAgent>();
  if (agent->_TaskAgent) agent->_TaskAgent->_SDAgent = agent;
  const Handle<SDSpineAnimationController> controller = agent->AnimationController();
  // Replaces the idle animation that NewCacheSDAgent took from the figure's row with the one of
  // the event row.
  controller->SetIdleWalk(ev->idle, sdc->walk);
  controller->EditorMoveSpeed = sdc->speed / 100;
  controller->Speed(ev->speed);
  const Handle<engine::BehaviourTree> tree = agent->GetMainBT();
  // With this off, enabling the object does not start the tree, whose variables are set only at
  // the end.
  if (tree) tree->startWhenEnabled = false;
  agent->_HJEvent = e;
  if (agent->_MotionAgent) agent->_MotionAgent->LoadMotion(ev->clickmotion);

  const Handle<Transform> transform = object->GetTransform();
  transform->SetPosition(map->GetWayPointPos(e.birthPost));
  // Without a way point row the chibi keeps the drawing order of its prefab and gets no state
  // effect.
  if (e.birthPost > 0) {
    if (const SDWayPointConfig* post = SDWayPointConfig::LoadSDWayPointCSV(e.birthPost, errcode)) {
      for (const auto& renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->sortingOrder = post->order;
      }
      if (const SDEffectConfig* state = SDEffectConfig::LoadSDEffect(ev->effect)) {
        agent->effect = AssetBundleManager::Instance()->InstantiatePrefab(DayOrNight(state->res));
        if (agent->effect) {
          // Offsets are in hundredths, and the x offset is negated in advance because the flip
          // further down mirrors children too. For an offset of 50 and a scale of 1, a flipped
          // chibi gets a local x of -0.5, which its scale of -1 turns back into 0.5, the same side
          // as without the flip.
          const float mirror = ev->isflip ? -1.0f : 1.0f;
          agent->effect->GetTransform()->SetPosition(transform->Position());
          agent->effect->GetTransform()->SetParent(transform);
          agent->effect->GetTransform()->SetLocalPosition(
              Vector3(ev->effect_offset_x * mirror / 100.0f, ev->effect_offset_y / 100.0f, 0));
          ExtentionNorra::SetAsParentLayer(agent->effect);
          ExtentionNorra::RunTimeSetting(agent->effect, post->order, transform->Position().z);
        }
      }
      ExtentionNorra::RunTimeSetting(object, post->order, transform->Position().z);
    }
  }
  // A cell given in the record overrides the way point's position, while the drawing order remains
  // that of the way point. The effect is already a child and moves along.
  if (e.point && WoW::Current())
    transform->SetPosition(TiledExtension::CellToWorld(*e.point, WoW::Current()->Placement()));
  if (ev->isflip) {
    Vector3 scale = transform->LocalScale();
    // Negating the value instead of assigning -1 keeps the size that the prefab was given.
    scale.x = -scale.x;
    transform->SetLocalScale(scale);
  }
  agent->SetFlip(ev->isflip);

  // Whether the chibi walks follows from its incident; its event row takes that value, as each chibi made from the row
  // writes it before it reads it.
  const bool ismove = IsWalkingEvent(e.EventType);
  ev->ismove = ismove;
  // A chibi without a tree is still returned, fully placed. The same goes for one whose variables
  // fail below: the error is logged and the agent handed out.
  if (!tree) return agent;
  try {
    if (ev->ai.ends_with("HonJinSD")) {
      // The click interval is cast to float before the division, so 1500 becomes 1.5 and not 1.
      SetVariables(*tree,
                   {{"speed", engine::Any(ev->speed)},
                    {"distance", engine::Any(0.05f)},
                    {"ismove", engine::Any(ismove)},
                    {"isflip", engine::Any(ev->isflip)},
                    {"idlename", engine::Any(ev->idle)},
                    {"idlekeyframe", engine::Any(ev->idlekeyframe / 1000)},
                    {"motionidleres", engine::Any(ev->idlemotion)},
                    {"walkname", engine::Any(sdc->walk)},
                    {"clickname", engine::Any(ev->click)},
                    {"motionres", engine::Any(ev->clickmotion)},
                    {"SDClickInterval", engine::Any(static_cast<float>(GlobalDesignConfig::SDClickInterval) / 1000)}});
    } else if (ev->ai.ends_with("HonJinDeco")) {
      SetVariables(*tree, {{"playname", engine::Any(ev->click)}, {"idlename", engine::Any(ev->idle)}});
      // Decorations are born here, once their variables are set; if setting them throws, this call
      // is skipped. For the other kinds Birth is not called in this method.
      agent->Birth();
    }
  } catch (const std::exception& error) {
    engine::Log::Error("The tree of {} takes no such values: {}", object->Name(), error.what());
  }
  return agent;
}

}  // namespace vorda
