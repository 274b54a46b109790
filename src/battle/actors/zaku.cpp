/*
 * Builds an actor's figure from its config and runs its life in battle, from start to fall and
 * revival. `LoadCharacterConfig` must come before `GameStart`, which hangs the move set on the
 * figure made there. `unitRecord` comes from `LoadUnit` and is handed to the rules when a move
 * ends. Attack speed and the time stacks each keep a factor of their own, and `ApplyClockScale`
 * joins them on the actor's clock. Hit particles are counted for each actor and summed over its
 * team, to tell when a cap is reached.
 */
#include "battle/actors/zaku.h"

#include <fmt/format.h>

#include "assets/asset_bundle_manager.h"
#include "battle/actors/actor_ports.h"
#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/move_set.h"
#include "battle/actors/physics_script.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/content/projectile_data.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/core_events.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/actions/effect_actions.h"
#include "battle/units/actions/modifier_actions.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "battle/units/projection_y.h"
#include "battle/units/targetable.h"
#include "design/battle/unit_configs.h"
#include "design/framework/table/csv_info_indexer.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/clock/timeline.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/serializer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animator.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "player/card.h"
#include "player/weapon.h"

namespace vorda {

namespace {
constexpr char kHighlight[] = "_highlight";
bool HasState(int states, ModifierState state) { return (states & static_cast<int>(state)) != 0; }
}  // namespace

Zaku::Zaku() { FillActorPorts(); }

// Walks from the move to its particles, and through its events to the modifiers they apply. Of the
// move's own modifiers only the passive ones are taken; another is reached only if an event
// applies it or adds its stacks.
void Zaku::PrewarmMove(MoveInfo& move) {
  for (MoveParticleEffect& effect : move.particleEffects) FestraEngine::PrewarmParticle(*this, effect.particleEffect);
  for (LinearProjectile& shot : move.linearProjectiles) {
    if (!shot.projectileData) continue;
    LinearProjectileData& data = *shot.projectileData;
    FestraEngine::PrewarmParticle(*this, data.EffectParticleName(), data.EffectParticle);
    FestraEngine::PrewarmParticle(*this, data.OnStartParticleName(), data.OnStartParticle);
    FestraEngine::PrewarmParticle(*this, data.OnCollisionParticleName(), data.OnCollisionParticle);
    FestraEngine::PrewarmParticle(*this, data.OnEndParticleName(), data.OnEndParticle);
    FestraEngine::PrewarmParticle(*this, data.OnGroundingParticleName(), data.OnGroundingParticle);
  }
  for (TrackingProjectile& shot : move.trackingProjectiles) {
    if (!shot.projectileData) continue;
    TrackingProjectileData& data = *shot.projectileData;
    FestraEngine::PrewarmParticle(*this, data.EffectParticleName(), data.EffectParticle);
    FestraEngine::PrewarmParticle(*this, data.OnStartParticleName(), data.OnStartParticle);
    FestraEngine::PrewarmParticle(*this, data.OnCollisionParticleName(), data.OnCollisionParticle);
  }
  for (const std::shared_ptr<MoveEvent>& event : move.moveEvents) {
    if (event) prewarmNonRecursionActions(event->nonRecursionActions);
  }
  for (const Handle<Modifier>& modifier : move.modifiers) {
    if (modifier && modifier->passive) prewarmModifier(*modifier);
  }
}

// The set of GUIDs also ends the walk through modifiers that apply themselves.
void Zaku::prewarmModifier(Modifier& mod) {
  // The GUID has to go in before the events are walked: when A applies B and B applies A, the
  // second A stops here. The set also serves later moves, so a modifier that two moves share is
  // prewarmed once.
  if (!cachedModifiers.insert(mod.GetEntityID().GUID_STR()).second) return;
  if (mod.statusParticle.prefab) FestraEngine::PrewarmParticle(*this, mod.statusParticle);
  for (const std::shared_ptr<MoveEvent>& event : mod.moveEvents) {
    if (event) prewarmNonRecursionActions(event->nonRecursionActions);
  }
}

void Zaku::prewarmNonRecursionActions(NonRecursionActions& non) {
  for (MoveActionApplyModifier& action : non.applyModifiers) {
    if (action.modifier) prewarmModifier(*action.modifier);
  }
  for (MoveActionAddModifierStack& action : non.addStacks) {
    if (action.modifier) prewarmModifier(*action.modifier);
  }
  for (MoveActionFireEffect& action : non.fireEffects) FestraEngine::PrewarmParticle(*this, action.particleinfo);
}

// Without `record`, or with no environment running, the actor still gets its unit, but it is not
// registered and no creation event is recorded.
void Zaku::LoadUnit(const Unit& unit, int pos, bool record) {
  DisplayMode = false;
  unitRecord = unit.InstantiateForZaku(this);
  if (!record) return;
  const Handle<FestraCoreEnv> env = FestraCoreEnv::Current();
  if (!env) return;
  unitRecord->Register(env);
  env->Record(CoreEventCreateUnit::CreateEvent(unitRecord, pos));
}

namespace {
Handle<Transform> MakeChild(std::string name, Handle<Transform> parent) {
  const Handle<GameObject> child = GameObject::Create(std::move(name));
  child->GetTransform()->SetParent(parent, false);
  return child->GetTransform();
}

}  // namespace

void Zaku::ApplyAnimation(std::vector<std::string>& names, Handle<engine::AnimationClip> clip) {
  if (!clip) return;
  const std::string name(clip->ClipName());
  if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

void Zaku::ApplyAnimations(std::vector<std::string>& names, const BasicMoveInfo& basicMove) {
  for (const auto& clip :
       {basicMove.clip1, basicMove.clip2, basicMove.clip3, basicMove.clip4, basicMove.clip5, basicMove.clip6}) {
    ApplyAnimation(names, clip);
  }
}

void Zaku::LoadCharacterConfig(Handle<CharacterConfig> config) {
  ownInfo = engine::CopyAsset(config);
  thisInfo = ownInfo;
  const CSVInfoIndexer_String& units = Zion::unitsDesc();
  const std::string& guid = thisInfo->entityID.GUID_STR();
  if (units.ContainsKey({guid})) {
    casterTags = Zion::HitTagSystem().Convert(
        units.GetStringArrayData({guid}, "caster_tags").value_or(std::span<const std::string>()));
    receiverTags = Zion::HitTagSystem().Convert(
        units.GetStringArrayData({guid}, "receiver_tags").value_or(std::span<const std::string>()));
  }
  GetTransform()->SetLocalScale(Vector3(1) * thisInfo->size);
  const Handle<Transform> figure = MakeChild(thisInfo->characterName, GetTransform());
  character = figure->GetGameObject();
  m_skeletonTrans = figure;
  const Handle<engine::SkeletonAnimator> skeleton = character->AddComponent<engine::SkeletonAnimator>();
  m_skeleton = skeleton;
  if (const Handle<engine::SkeletonDataAsset> asset = config->GetTargetSkeletonAsset()) {
    asset->GetSkeletonData(config->GetSkeletonData());
    skeleton->skeletonDataAsset = asset;
  }
  skeleton->initialSkinName = config->GetSkeletonSkinName();
  GetNeedAnimationNames(*config, needAnimationNames);
  skeleton->preloadedAnimations = needAnimationNames;
  // The asset, the skin and the animation list are set before this call, and the bones are looked
  // up after it. Where there is no skeleton both bones are null, and `GetHeadPosition` and
  // `GetHalfWidth` use their fallbacks.
  skeleton->Initialize(false);
  const auto posed = skeleton->GetSkeleton();
  m_upBone = posed ? posed->FindBone("up") : nullptr;
  m_downRightBone = posed ? posed->FindBone("down_right") : nullptr;

  BodyDown = MakeChild("BodyDown", figure);
  const Handle<engine::SlotFollower> follower = BodyDown->GetGameObject()->AddComponent<engine::SlotFollower>();
  follower->skeletonRenderer = skeleton;
  follower->slotName = "Body_down";
  if (!follower->Follow()) follower->SetEnabled(false);
  ShadowPos = MakeChild("Shadow", figure);
  ShadowPos->GetGameObject()->AddComponent<ProjectionY>()->LoadTransform(BodyDown, 0);
  GroundPos = MakeChild("Ground", GetTransform());
  GroundPos->GetGameObject()->AddComponent<ProjectionY>()->LoadTransform(GetTransform(), 0);
  InitLocalTimeStack();
  // The hit flash starts from each material's own "_highlight" colour.
  for (const Handle<engine::Renderer>& renderer : character->GetComponentsInChildren<engine::Renderer>(true)) {
    const Handle<engine::Material> material = renderer->SharedMaterial();
    // A material without the property adds no colour, but its renderer is still listed, so the two
    // lists need not line up: three renderers, one of them without it, give two colours.
    if (material && material->HasProperty(kHighlight)) normalColors.push_back(material->GetColor(kHighlight));
    originCharRenderers.push_back(renderer);
  }

  blobShadow = AssetBundleManager::Instance()->InstantiatePrefab("Shadow/shadow", ShadowPos);
  if (blobShadow) {
    for (const Handle<engine::Renderer>& renderer : blobShadow->GetComponentsInChildren<engine::Renderer>(true)) {
      originCharRenderers.push_back(renderer);
    }
    blobShadow->GetTransform()->SetLocalPosition(Vector3(0));
    const auto& children = blobShadow->GetTransform()->Children();
    if (!children.empty()) {
      const Handle<Transform> first = children.front();
      // A height of 1.2 keeps the prefab's own scale; a character of 1.8 gets a shadow 1.5 times
      // as large.
      first->SetLocalScale(first->LocalScale() * (thisInfo->height / 1.2f));
    }
  }
  for (MoveSetData& moveSetData : thisInfo->moveSets) {
    for (const Handle<MoveInfo>& move : moveSetData.attackMoves) {
      // A move that fails is passed over, and the others still get their numbers: ending the pass there would leave
      // every move after it without the numbers that it is played with.
      try {
        MoveInfo::InstantiateMove(move, true);
      } catch (const std::exception&) {
      }
    }
  }
  for (const MoveSetData& moveSetData : thisInfo->moveSets) {
    for (const Handle<MoveInfo>& move : moveSetData.attackMoves) {
      if (!move) {
        engine::Log::Error("!");
        continue;
      }
      PrewarmMove(*move);
    }
  }
  controlFeeder = GetGameObject()->AddComponent<vorda::ControlFeeder>();
  combosStatstic = {};
}

// Starts from an empty list and names each clip once, so a clip shared by stances or moves is
// preloaded a single time. Empty entries and empty names are left out.
void Zaku::GetNeedAnimationNames(const CharacterConfig& config, std::vector<std::string>& names) {
  names.clear();
  for (const MoveSetData& moveSetData : config.moveSets) {
    const BasicMoves& basic = moveSetData.basicMoves;
    for (const BasicMoveInfo* basicMove : {&basic.idle, &basic.walk, &basic.run, &basic.backMove, &basic.getHitNormally,
                                           &basic.hardStun, &basic.die, &basic.victory, &basic.failure}) {
      ApplyAnimations(names, *basicMove);
    }
    for (const Handle<MoveInfo>& move : moveSetData.attackMoves) {
      if (!move) continue;
      if (!move->animationClipName.empty() && std::ranges::find(names, move->animationClipName) == names.end()) {
        names.push_back(move->animationClipName);
      }
      for (const Handle<AnimationClip>& clip : move->extraAnimationClips) ApplyAnimation(names, clip);
    }
  }
}

void Zaku::OnCreate() { transformCache = GetTransform(); }

void Zaku::OnFirstFrame() {
  if (isHero) GameStart();
}

// Takes effect once: a later call returns at `_started`, and a dummy is turned away. The figure
// must exist by now.
void Zaku::GameStart() {
  if (isDummy || _started) return;
  moveSet = character->AddComponent<vorda::MoveSet>();
  moveSet->ChangeMoveStances(CombatStances::NormalStance);
  hitBoxScript = moveSet->GetHitBoxScript();
  if (moveSet->basicMoves) moveSet->PlayBasicMove(moveSet->basicMoves->idle);
  if (targetable) targetable->GameStart();
  _started = true;
}

std::string Zaku::Icon() const {
  const MonsterConfig* row = unitRecord ? MonsterConfig::_()->GetData(unitRecord->CardOrMonsterId) : nullptr;
  return row ? row->icon : std::string();
}

// `dataID` and `dataLV` are read in pairs, up to the end of the shorter: ID 7 with level 3 looks
// up row {7, 3}. The first row that names the modifier gives its level; 0 stands for no match, no
// weapon or no trait.
int Zaku::GetWeaponLevel(const std::string& modifierID) const {
  if (modifierID.empty() || !card || !card->Weapon || !card->Weapon->weaponTrait) return 0;
  const WeaponTraitConfig* trait = card->Weapon->weaponTrait->config;
  if (!trait) return 0;
  for (std::size_t i = 0; i < trait->dataID.size() && i < trait->dataLV.size(); ++i) {
    const WeaponTraitDataConfig* row = WeaponTraitDataConfig::_()->GetData({trait->dataID[i], trait->dataLV[i]});
    if (row && row->modifierUDID == modifierID) return row->level;
  }
  return 0;
}

void Zaku::ManualRegisterTarget() {
  if (targetable) targetable->GameStart();
}

// Ends the move and the walk before display mode goes on. From then on `PhysicsScript::Move` skips
// its checks for ground, rooting and stun.
void Zaku::EnterSaltedFishMode() {
  killCurrentMove();
  StopMoving();
  RemoveAllModifiers();
  DisplayMode = true;
  if (moveSet) moveSet->PlayBasicMove(moveSet->basicMoves->idle);
}

void Zaku::SaltedFishTurnOver() {
  mt = MoveTry::Move;
  DisplayMode = false;
  if (moveSet) moveSet->PlayBasicMove(moveSet->basicMoves->run);
}

// A fallen enemy of a wave leaves the list so that its cache can hand it out again; any other stays, as fallen.
void Zaku::RemoveFromGame() {
  // This changes `aiList` in place, so a loop over that list must not call it on the way.
  if (!isHero && FestraEngine::KeepsEnemyCache()) std::erase(FestraEngine::aiList, Handle<Zaku>(this));
  GetGameObject()->SetActive(false);
}

// Shows the actor again, but does not put it back into `aiList`, from which `RemoveFromGame` may
// have taken it. Combo count and hit boxes are left to `ResetState`.
void Zaku::Revive() {
  GetGameObject()->SetActive(true);
  currentSubState = SubStates::Moving;
  stunTime = 0;
  isHardStunned = true;
  if (moveSet) moveSet->PlayBasicMove(moveSet->basicMoves->idle, true);
  isDead = false;
}

void Zaku::ResetState() {
  Revive();
  comboHits = 0;
  if (hitBoxScript) hitBoxScript->HideHitBoxes(false, false);
}

void Zaku::Cleanup() {
  for (auto& [type, listeners] : eventTable) listeners.Clear();
  eventTable.clear();
}

Zaku::~Zaku() = default;

bool Zaku::isRooted() const { return HasState(modifierState, ModifierState::Rooted); }

bool Zaku::isSilented() const { return HasState(modifierState, ModifierState::Silented); }

// Looks at stun and the running move only; `PhysicsScript::Move` tests rooting and the ground
// itself. A move marked `isLocoCancelable` does not hold the actor, since `LocoCancel` ends it as
// the walk begins.
bool Zaku::canMove(const Vector3&) const {
  return currentSubState != SubStates::Stunned && (!currentMove || currentMove->isLocoCancelable);
}

void Zaku::LocoCancel() {
  if (currentMove && currentMove->isLocoCancelable) killCurrentMove();
}

// Does nothing without a move. The order matters: listeners and rules hear of the end before the
// move is released and `currentMove` is cleared, so they can still read it.
void Zaku::killCurrentMove() {
  if (!currentMove) return;
  const Handle<MoveInfo> move = currentMove;
  if (move->isAnimSpeedScaled) {
    // Takes out only this move's factor: 3 with a scale of 1.5 goes back to 2. The scale must not
    // be 0.
    attackSpeedScale /= move->animSpeedScale;
    ApplyClockScale();
  }
  FestraContext ending;
  ending.SetCaster(this);
  ending.move = move;
  Broadcast(MoveEventType::OnMoveEnd, ending);
  ZionContext zctx;
  zctx.evnt = Zion::EventType::ON_MOVE_END;
  zctx.caster = unitRecord.get();
  zctx.move = move->GetMoveZion().get();
  Zion::ApplyRule(zctx);
  move->Release();
  currentMove = nullptr;
  if (isDummy) return;
  if (hitBoxScript) hitBoxScript->HideHitBoxes(false, true);
  // The body keeps plain pointers to forces that belong to the move's instance, so its list must
  // not outlast the move.
  if (const Handle<PhysicsScript> body = Physics()) body->KillCurrentMove();
}

void Zaku::CreateClock() {
  clock = engine::MakeOwned<Clock>();
  clock->SetParent(Clock::Named("root"));
  timeline = GetGameObject()->GetOrAddComponent<engine::Timeline>();
  timeline->Follow(clock);
}

// Both stacks drive `stackTimeScale`, but only `localTimeStack` also moves the clock, from under
// `root` to `indie`, and back on reset. The relative one leaves the clock's parent alone.
void Zaku::InitLocalTimeStack() {
  localRelativeTimeStack = TimeScaledStack();
  localTimeStack = TimeScaledStack();
  // Both stacks set the same scale; the later change wins.
  localRelativeTimeStack.OnSetTimeScale = Bind(this, [this](float scale) {
    stackTimeScale = scale;
    ApplyClockScale();
  });
  localRelativeTimeStack.OnResetTimeScale = Bind(this, [this] {
    stackTimeScale = 1;
    ApplyClockScale();
  });
  localTimeStack.OnSetTimeScale = Bind(this, [this](float scale) {
    if (clock) clock->SetParent(Clock::Named("indie"));
    stackTimeScale = scale;
    ApplyClockScale();
  });
  localTimeStack.OnResetTimeScale = Bind(this, [this] {
    if (clock) clock->SetParent(Clock::Named("root"));
    stackTimeScale = 1;
    ApplyClockScale();
  });
}

void Zaku::ApplyClockScale() {
  // Attack speed 1.5 under a stack scale of 0.5 runs at 0.75. Keeping the factors apart lets
  // either one end without touching the other. Before `CreateClock` nothing is set, and the
  // factors wait for the next call.
  if (clock) clock->SetLocalTimeScale(attackSpeedScale * stackTimeScale);
}

int Zaku::CreateRelativeLocalTimeScale(float scale, float duration) {
  return localRelativeTimeStack.Push(TimeScaleData(scale, duration));
}

// -1 means that no index has been drawn. Without `canInit` the caller may get that -1 back; once
// drawn, the index is reused.
int Zaku::GetEntityIndex(bool canInit) {
  if (m_EntityIndex == -1 && canInit) {
    m_EntityIndex = FestraEngine::GetNewEntityIndex();
  }
  return m_EntityIndex;
}

// Combos 1 to 3 use slots 0 to 2, so combo 2 counts in slot 1; `SP` takes slot 3 whatever the
// combo. Other numbers are not counted.
void Zaku::AddCombosStatstic(int combo, SkillInput d) {
  if (d == SkillInput::SP) {
    ++combosStatstic[3];
  } else if (combo >= 1 && combo <= 3) {
    ++combosStatstic[combo - 1];
  }
}

Vector3 Zaku::CalculateOffset(const Vector3& offset) const {
  return {offset.x * static_cast<float>(mirror), offset.y, offset.z};
}

Vector3 Zaku::RealPosition() const {
  return character ? character->GetTransform()->Position() : GetTransform()->Position();
}

Vector3 Zaku::GetHeadPosition() const {
  if (character && m_upBone) {
    const Handle<Transform> figure = character->GetTransform();
    const Vector3 world = figure->TransformPoint({m_upBone->worldX, m_upBone->worldY, 0});
    return {world.x, world.y, figure->Position().z};
  }
  // Without the bone the top is reckoned from the config: height 2 at size 1.5 gives 3 above the
  // figure's position.
  return RealPosition() + Vector3(0, 1, 0) * (thisInfo->height * thisInfo->size);
}

// A negative `m_halfWidth` means not measured yet. The first result is kept, be it the 0.1 for a
// figure without the bone or the width in the pose of that moment, so call it only after the
// figure is loaded.
float Zaku::GetHalfWidth() {
  if (m_halfWidth >= 0) return m_halfWidth;
  m_halfWidth = 0.1f;
  if (!character || !m_downRightBone) return m_halfWidth;
  const Vector3 edge = character->GetTransform()->TransformPoint({m_downRightBone->worldX, m_downRightBone->worldY, 0});
  m_halfWidth = std::abs(GetHeadPosition().x - edge.x);
  return m_halfWidth;
}

void Zaku::ModifyRenderSort(int order) {
  currentOrderInLayer = order;
  for (const Handle<engine::Renderer>& renderer : originCharRenderers) {
    if (renderer) renderer->sortingOrder = order;
  }
}

// Counts whoever is in the list now, so an enemy that `RemoveFromGame` took out no longer weighs
// on the cap.
int Zaku::TeamHitParticleCount() const {
  int count = 0;
  for (const Handle<Zaku>& mate : isHero ? FestraEngine::heroList : FestraEngine::aiList) {
    if (mate) count += mate->_hitParticleCount;
  }
  return count;
}

// Either cap is enough: with 3 for one actor and 8 for the team, an actor with 2 is refused once
// the team has 8.
bool Zaku::HitParticleCountMax() const {
  const GlobalConfig& config = FestraEngine::ConfigOrDefaults();
  const int one = isHero ? config.hitEffectCountMax_PlayerOne : config.hitEffectCountMax_EnemyOne;
  const int team = isHero ? config.hitEffectCountMax_PlayerTeam : config.hitEffectCountMax_EnemyTeam;
  return _hitParticleCount >= one || TeamHitParticleCount() >= team;
}

// The particle counts from the routine's start until the wait ends, and is then handed back for
// recycling.
engine::Routine Zaku::WaitToDestoryParticle(Handle<engine::GameObject> obj, float waitTime) {
  ++_hitParticleCount;
  co_await engine::Seconds(waitTime);
  --_hitParticleCount;
  FestraEngine::RecycleParticle(obj, false);
}

Handle<PhysicsScript> Zaku::Physics() {
  if (!_phyRef) _phyRef = GetComponent<PhysicsScript>();
  return _phyRef;
}

}  // namespace vorda
