// Deaths: what the other side hears of them, and whether one ends the wave; and the services of the engine to its
// units: its asset database, tag sets and the numeric units of modifiers.
#include "battle/actors/zaku.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/herald/herald.h"
#include "battle/hud/drop_manager.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event_type.h"
#include "net/records/stage_records.h"
#include "player/player_resources.h"

namespace vorda {

namespace {
/// The battle slows down for a moment when the last foe falls.
constexpr float kLastDeathScale = 0.75f;
constexpr float kLastDeathSeconds = 1;

// The dying unit is left out by address, so the answer is the same whether or not its isDead flag
// is already set.
bool AliveOther(const Zaku& other, const Zaku& zaku) { return &other != &zaku && !other.isDead; }
}  // namespace

void FestraEngine::AddHerldEvents() { Herald::AddListener(Herald::LorkeEventType::OnDie, &OnDie); }

// A negative mirror marks the enemy side. An enemy's death may bring the wave's drop and is told
// to the heroes; a hero's death is told to aiList and drops nothing.
void FestraEngine::OnDie(StageContext ctx) {
  if (!ctx.owner) return;
  Zaku& dead = *ctx.owner;
  const bool enemy = dead.mirror < 0;
  if (enemy) ShowDrop(dead);
  // Snapshots: a listener may change the lists.
  const std::vector<Handle<Zaku>> others = enemy ? heroList : aiList;
  for (const Handle<Zaku>& other : others) {
    // Tested inside the loop because an earlier listener's reaction may have destroyed a later
    // one; the snapshot keeps the entry, not the object.
    if (!other) continue;
    FestraContext ctx;
    ctx.SetCaster(other);
    ctx.SetReceiver(&dead);
    other->Broadcast(MoveEventType::OnEnemyKilled, ctx);
  }
}

// With bosses in the list, just their deaths count. For bosses A and B and a minion C, A's death
// gives false while B lives, B's death then gives true even if C lives, and C's death gives false.
// Without a boss, the wave is empty once no other unit is alive.
bool FestraEngine::EmptiesWave(const Zaku& zaku) {
  bool anyBoss = false;
  for (const Handle<Zaku>& other : aiList) {
    if (!other || !other->isBoss) continue;
    anyBoss = true;
    if (AliveOther(*other, zaku)) return false;
  }
  if (anyBoss) return zaku.isBoss;
  for (const Handle<Zaku>& other : aiList) {
    if (other && AliveOther(*other, zaku)) return false;
  }
  return true;
}

void FestraEngine::ShowDrop(const Zaku& zaku) {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  if (!running || running->isArena || wavedroped || !EmptiesWave(zaku)) return;
  // A battle without a stage flow has one wave.
  const Handle<StageManager> stage = StageManager::HasInstance() ? StageManager::Instance() : nullptr;
  if (stage && stage->IsSpecialBattle) return;
  // Comes before the drop is looked up, so the last wave slows down even if it has no drop.
  if (!stage || stage->_CurrentWaveIndex() == stage->GetStageStatus()->totalwave) {
    CreateTimeEffect(kLastDeathScale, kLastDeathSeconds);
  }
  const Game::StageWaveDrop* drop = stage ? WaveDrop(*stage) : nullptr;
  if (!drop) return;
  if (const Handle<DropManager> drops = dropManager()) drops->SetData(*drop, zaku.GetTransform()->Position(), nullptr);
  // Set once an entry has been found, even if there is no drop manager to show it; a wave without
  // an entry leaves it unset.
  wavedroped = true;
}

const Game::StageWaveDrop* FestraEngine::WaveDrop(const StageManager& stage) {
  const StageStatus& status = *stage.GetStageStatus();
  // Bound by reference because the function returns a pointer into this data; a local copy would
  // be gone by the time the caller reads it.
  const std::optional<Game::StageStartData>& start = PlayerResources::Instance()->_StageStartData;
  // Wave numbers start at 1 and the list at 0. With a trigger wave 3, wave 2 gives k = 1 and takes
  // WaveDrops[1]; wave 4 gives k = 3, which is lowered to 2. The trigger wave itself takes
  // TriggerDrop, or nothing if it was not a success.
  int k = status.waveindex - 1;
  if (status.triggerWaveIndex > 0) {
    if (stage._CurrentWaveIndex() == status.triggerWaveIndex) {
      return start && status.triggerWaveSuccess ? &start->TriggerDrop : nullptr;
    }
    // The trigger wave has no entry of its own among the waves' drops.
    if (k >= status.triggerWaveIndex) --k;
  }
  // The signed size lets k be compared without turning a negative value into a huge one; out of
  // range gives null.
  return start && k >= 0 && k < std::ssize(start->WaveDrops) ? &start->WaveDrops[k] : nullptr;
}

Handle<DropManager> FestraEngine::dropManager() {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  return running ? running->dropMgr : nullptr;
}

Handle<FestraResManager> FestraEngine::resManager() {
  // Looked up on first use and kept. A failed lookup leaves the handle empty, so the next call
  // tries again.
  if (!_resManager) _resManager = GetComponent<FestraResManager>();
  return _resManager;
}

Flags256 FestraEngine::DigestTag(std::string_view tag) { return Zion::HitTagSystem().Convert(tag); }

Flags256 FestraEngine::DigestTag(const std::vector<std::string>& tags) { return Zion::HitTagSystem().Convert(tags); }

Flags256 FestraEngine::DigestTag(std::string_view tag, const TagSystem::ReversibleCase& rc) {
  return Zion::HitTagSystem().Convert(tag, rc);
}

Flags256 FestraEngine::DigestTag(const std::vector<std::string>& tags, const TagSystem::ReversibleCase& rc) {
  return Zion::HitTagSystem().Convert(tags, rc);
}

// Does nothing without a modifier or a caster. The move is optional and gives a null record when
// absent, while the receiver is required.
void FestraEngineHelper::SetModifierUnit(Handle<Zaku> caster, Handle<Zaku> receiver, Handle<MoveInfo> move,
                                         Handle<Modifier> modifier) {
  if (!modifier || !caster) return;
  const MoveZion* moveRecord = move ? move->GetMoveZion().get() : nullptr;
  ModifierUnit::CreateNewUnitForModifier(modifier->modifierPropertyKey, caster->unit().get(), moveRecord,
                                         receiver->unit().get(), *modifier->GetModifierZion());
}

}  // namespace vorda
