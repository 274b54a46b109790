/*
 * Hands out pooled copies of a move template, clears their run state, and walks the hits that a
 * move can deal. Preparing a template with `firstInit` builds its numeric records, and each new
 * copy then duplicates them, so preparation has to come first. Creating, duplicating, registering
 * and resetting hit data all rely on `TraversHits`, whose stable order pairs a copy's hits with
 * the template's. Holders keep an instance through `Retain` and `Release`, and a global list of
 * prepared templates lets `ForgetEarlierBattles` empty the pools.
 */
#include "battle/content/move_info.h"

#include "battle/actors/zaku.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/core_events.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "core/containers/list_pool.h"
#include "design/sound_configs.h"
#include "engine/object/global.h"
#include "engine/object/serializer.h"

namespace vorda {
namespace {

template <class Pieces>
void ClearCasted(Pieces& pieces) {
  for (auto& piece : pieces) piece.SetCasted(false);
}

template <class Shots>
void ClearShots(Shots& shots) {
  for (auto& shot : shots) shot.casted = false;
}

/// The templates that the battles of this game prepared.
struct PreparedTemplates {
  std::vector<Handle<MoveInfo>> templates;
};

std::vector<Handle<MoveInfo>>& Prepared() { return engine::Global<PreparedTemplates>().templates; }

}  // namespace

// With `firstInit` the search for a free instance is skipped, so the call adds a copy even when
// the pool has one to spare. `DupZion` dereferences the template's records, so a template needs
// one `firstInit` call before any call without it can make a copy.
Handle<MoveInfo> MoveInfo::InstantiateMove(Handle<MoveInfo> moveTemplate, bool firstInit) {
  if (!moveTemplate) return nullptr;
  const std::shared_ptr<Pool> pool = moveTemplate->InstancePool();
  if (!firstInit) {
    for (const engine::Owned<MoveInfo>& entry : *pool) {
      // Nothing is reset here: `Reset(true)` cleared the run state when it marked the entry free.
      if (!entry->free) continue;
      entry->free = false;
      InstantiateMoveLuaDummy(entry.get());
      return entry.get();
    }
  }
  engine::Owned<MoveInfo> copy = engine::CopyAsset(moveTemplate);
  copy->SetName(moveTemplate->CachedName());
  copy->cachedName = moveTemplate->CachedName();
  if (firstInit) {
    moveTemplate->InitZion();
    // Preparing the same template again adds another instance, but must not list the template
    // twice.
    if (std::ranges::find(Prepared(), moveTemplate) == Prepared().end()) Prepared().push_back(moveTemplate);
  }
  copy->DupZion(*moveTemplate);
  // A separate vector over the same event objects: an entry added to it during a run does not
  // appear in `moveEvents`.
  copy->moveEventList = copy->moveEvents;
  copy->free = false;
  // `InstancePool` looks at `movePool` first, so it must be null for an instance to reach the
  // template's pool through the weak pointer.
  copy->movePool = nullptr;
  copy->sharedPool = pool;
  // Taken before the push, which hands ownership to the pool.
  const Handle<MoveInfo> instance = copy.get();
  pool->push_back(std::move(copy));
  InstantiateMoveLuaDummy(instance);
  return instance;
}

// The exchange empties the global list before the loop, so a later `firstInit` lists the template
// again. Clearing a pool gives up the ownership of its instances, so handles to them must not be
// used afterwards.
void MoveInfo::ForgetEarlierBattles() {
  // A pooled instance keeps what its last run left, and its numeric records belong to the battle that made it.
  for (const Handle<MoveInfo>& moveTemplate : std::exchange(Prepared(), {})) {
    if (!moveTemplate) continue;
    moveTemplate->moveAi.ResetCooldown();
    if (const std::shared_ptr<Pool> pool = moveTemplate->InstancePool()) pool->clear();
  }
}

std::shared_ptr<MoveInfo::Pool> MoveInfo::InstancePool() const { return movePool ? movePool : sharedPool.lock(); }

void MoveInfo::InstantiateMoveLuaDummy(Handle<MoveInfo> /*move*/) {}

void MoveInfo::Retain() { ++refCount; }

// With two holders, the first release leaves a count of 1 and changes nothing; the second reaches
// 0 and resets the instance.
void MoveInfo::Release() {
  if (--refCount <= 0) Reset(true);
}

// `free` takes the value of `setFree`: with false, the state is cleared for another run while the
// instance stays taken. With true, a positive count ends the call before anything is cleared.
void MoveInfo::Reset(bool setFree) {
  if (setFree && refCount > 0) return;
  for (FrameLink& link : frameLinks) link.cancelable = false;
  locoCancelLink.triggered = false;
  ClearCasted(particleEffects);
  ClearCasted(appliedForces);
  ClearCasted(slowMoEffects);
  ClearCasted(soundEffects);
  ClearCasted(stanceChanges);
  for (CameraMovement& camera : cameraMovements) camera.casted = camera.over = false;
  // This also reaches hits inside projectiles, events and applied modifiers, not just those in
  // `hits`.
  TraversHits(*this, [](const std::shared_ptr<Hit>& hit) { hit->Reset(); });
  for (const std::shared_ptr<MoveEvent>& event : moveEvents) {
    if (event) event->handler = {};
  }
  ClearShots(linearProjectiles);
  ClearShots(trackingProjectiles);
  ClearCasted(transports);

  islooping = isMoveFirstHit = cancelable = false;
  currentFrame = overrideStartupFrame = 0;
  currentTick = 0;
  hitConfirmOnStrike = isLocoCancelable = false;
  currentFrameData = CurrentFrameData::Any;
  animSpeedScale = 1;
  isAnimSpeedScaled = false;
  onMoveStartEventTriggered = OnAttackLandEventTriggered = isActiveTriggered = false;
  free = setFree;

  playSoundEffect.clear();
  // One flag per cue, all false; a move without a row of sounds keeps the list empty.
  if (const BattleSFXConfig* sounds = BattleSFXConfig::_()->GetData(moveName)) {
    playSoundEffect.assign(sounds->cueName.size(), false);
  }
  if (setFree) luaExtend = {};
}

// Hits that the walk leaves out, such as that of a linear projectile with `NeedHit` off, get no
// record here.
void MoveInfo::InitZion() {
  moveZion = std::make_shared<MoveZion>(entityID.GUID_STR(), this);
  TraversHits(*this, [](const std::shared_ptr<Hit>& hit) {
    hit->hitDamage = std::make_shared<HitDamage>(hit->entityID.GUID_STR(), hit);
  });
}

// Pairs hits by position: the third hit visited in this move takes a copy of the record of the
// template's third. Both walks must therefore give the same number of hits in the same order, so a
// change to the walk has to apply to template and instance alike.
void MoveInfo::DupZion(const MoveInfo& moveTemplate) {
  moveZion = std::make_shared<MoveZion>(*moveTemplate.moveZion, this);
  const auto originals = ListPool<std::shared_ptr<Hit>>::Get();
  TraversHits(moveTemplate, [&](const std::shared_ptr<Hit>& hit) { originals->push_back(hit); });
  size_t index = 0;
  TraversHits(*this, [&](const std::shared_ptr<Hit>& hit) {
    hit->hitDamage = std::make_shared<HitDamage>(*originals->at(index++)->hitDamage);
  });
}

// Each record is registered before its event is created from it, and the move comes before its
// hits. A hit without a record is passed over.
void MoveInfo::RegisterZion(Handle<FestraCoreEnv> env) {
  if (moveZion) {
    moveZion->Register(env);
    RecordCoreEvent(CoreEventRegisterMove::CreateEvent(moveZion));
  }
  TraversHits(*this, [&](const std::shared_ptr<Hit>& hit) {
    if (!hit->hitDamage) return;
    hit->hitDamage->Register(env);
    RecordCoreEvent(CoreEventRegisterHit::CreateEvent(hit->hitDamage));
  });
}

namespace {
/// The records on the way from the move to the present one: a modifier may apply itself, and its walk then ends there.
using HitPath = std::vector<const void*>;

// Declared ahead because the walk is recursive: events lead to projectiles and modifiers, which
// hold events again.
void WalkEvents(const std::vector<std::shared_ptr<MoveEvent>>& events, const MoveInfo::HitAction& action,
                HitPath& path);

void WalkLinear(const LinearProjectileData& projectile, const MoveInfo::HitAction& action, HitPath& path) {
  // With `NeedHit` off the projectile's own hit is left out, but hits in its events still count.
  if (projectile.NeedHit) action(projectile.hit);
  WalkEvents(projectile.OnProjectileHit, action, path);
  WalkEvents(projectile.OnProjectileEnd, action, path);
}

void WalkTracking(const TrackingProjectileData& projectile, const MoveInfo::HitAction& action, HitPath& path) {
  action(projectile.hit);
  WalkEvents(projectile.OnProjectileHit, action, path);
}

// The path holds the modifiers being walked now, not all those seen. If M's event applies M, the
// inner M is found and skipped. If two sibling events apply M, it has been popped in between and
// is walked twice, so an action can get the same hit more than once.
void WalkModifier(const Modifier& modifier, const MoveInfo::HitAction& action, HitPath& path) {
  if (std::ranges::find(path, &modifier) != path.end()) return;
  path.push_back(&modifier);
  WalkEvents(modifier.moveEvents, action, path);
  path.pop_back();
}

void WalkEvent(const MoveEvent& event, const MoveInfo::HitAction& action, HitPath& path) {
  const NonRecursionActions& actions = event.nonRecursionActions;
  for (const MoveActionHit& hit : actions.hits) {
    if (hit.hit) action(hit.hit);
  }
  for (const MoveActionShootLinearProjectile& shot : actions.linears) {
    if (shot.projectileData) WalkLinear(*shot.projectileData, action, path);
  }
  for (const MoveActionShootTrackingProjectile& shot : actions.trackings) {
    if (shot.projectileData) WalkTracking(*shot.projectileData, action, path);
  }
  for (const MoveActionApplyModifier& apply : actions.applyModifiers) {
    if (apply.modifier) WalkModifier(*apply.modifier, action, path);
  }
}

void WalkEvents(const std::vector<std::shared_ptr<MoveEvent>>& events, const MoveInfo::HitAction& action,
                HitPath& path) {
  for (const std::shared_ptr<MoveEvent>& event : events) {
    if (event) WalkEvent(*event, action, path);
  }
}
}  // namespace

// The order is own hits, linear projectiles, tracking projectiles, then events. `DupZion` depends
// on it.
void MoveInfo::TraversHits(const MoveInfo& move, const HitAction& action) {
  HitPath path;
  for (const std::shared_ptr<Hit>& hit : move.hits) action(hit);
  for (const LinearProjectile& shot : move.linearProjectiles) {
    if (shot.projectileData) WalkLinear(*shot.projectileData, action, path);
  }
  for (const TrackingProjectile& shot : move.trackingProjectiles) {
    if (shot.projectileData) WalkTracking(*shot.projectileData, action, path);
  }
  WalkEvents(move.moveEvents, action, path);
}

void MoveInfo::TraversHits(const LinearProjectileData& projectile, const HitAction& action) {
  HitPath path;
  WalkLinear(projectile, action, path);
}

void MoveInfo::TraversHits(const TrackingProjectileData& projectile, const HitAction& action) {
  HitPath path;
  WalkTracking(projectile, action, path);
}

void MoveInfo::TraversHits(const MoveEvent& moveEvent, const HitAction& action) {
  HitPath path;
  WalkEvent(moveEvent, action, path);
}

// The starting modifier goes on the path too, so an event of its own that applies it again ends
// there.
void MoveInfo::TraversHits(const Modifier& modifier, const HitAction& action) {
  HitPath path;
  WalkModifier(modifier, action, path);
}

void MoveInfo::EventAct(Handle<Zaku> self, MoveEventType eventType, const FestraContext& ctx) {
  if (!moveEventList) return;
  // By index, the count read anew: an event may add to the list.
  for (std::size_t i = 0; i < moveEventList->size(); ++i) {
    // A copy of the pointer keeps the event alive and reachable if `Act` makes the list grow and
    // move its elements. An event added at the end is reached in this same pass when its type
    // matches.
    const std::shared_ptr<MoveEvent> event = (*moveEventList)[i];
    if (event && event->moveEventType == eventType && self) event->Act(*self, this, ctx);
  }
}

// Computed from the frame alone, without the links' `cancelable` flags. A window from 5 to 8 holds
// for frames 5, 6 and 7; one with equal ends never opens.
bool MoveInfo::IsMoveCancelable() const {
  return std::ranges::any_of(frameLinks, [&](const FrameLink& link) {
    return link.linkType == LinkType::NoConditions && link.activeFramesBegin <= currentFrame &&
           currentFrame < link.activeFramesEnd;
  });
}

// The flag lasts until `Reset`, so further calls in the same run apply no rules.
void MoveInfo::TryTriggerMoveActive(Unit* caster) {
  if (isActiveTriggered) return;
  Zion::ApplyRule({.evnt = Zion::EventType::ON_MOVE_ACTIVE, .caster = caster, .move = moveZion.get()});
  isActiveTriggered = true;
}

// Only the first hit of the run reaches the rules, with its receiver and damage record; later
// targets are ignored until `Reset`.
void MoveInfo::TryTriggerMoveFirstHit(Unit* caster, Unit* receiver, HitDamage* hit) {
  if (isMoveFirstHit) return;
  Zion::ApplyRule({.evnt = Zion::EventType::ON_MOVE_FIRST_HIT,
                   .caster = caster,
                   .receiver = receiver,
                   .move = moveZion.get(),
                   .hit = hit});
  isMoveFirstHit = true;
}

// An empty cache means not yet read, so setting an empty name brings back the asset's name at the
// next call.
const std::string& MoveInfo::CachedName() {
  if (cachedName.empty()) cachedName = Name();
  return cachedName;
}

void MoveInfo::SetCachedName(std::string name) { cachedName = std::move(name); }

}  // namespace vorda
