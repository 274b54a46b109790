// Setting a battle up: tables, configuration, generators, record and the battle's objects, then its fighters.
#include <cmath>

#include "battle/actors/control_feeder.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_debug.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/hud/battle_hud_controller.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/arado.h"
#include "battle/units/modifier.h"
#include "battle/units/targetable.h"
#include "design/battle/unit_configs.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/portrait/skeleton/insight.h"

namespace vorda {

namespace {
/// Pre-made monsters wait here, inactive, until their wave comes.
constexpr Vector3 kCachePosition{1000, 0, 0};
/// The seconds since start-up, which seed a battle that the server has not seeded.
int ClockSeed() { return static_cast<int>(std::floor(engine::Time::RealNow())); }
}  // namespace

engine::Routine FestraEngine::StartBattle(bool arena) {
  Zion::Init();
  ClearCameraZone();
  // An arena battle leaves its captain behind, and a stage names none.
  captain() = -1;
  enemyCaptain() = -1;
  isArena = arena;
  _gameLoaded = false;
  _gameOver = false;
  wavedroped() = false;
  InitTimeScaleStack();
  AddHerldEvents();

  const Handle<FestraResManager> resources = GetComponent<FestraResManager>();
  co_await resources->LoadGlobalConfig([](Handle<GlobalConfig> loaded) { SetConfig(loaded); });

  BecomeRunning();
  // TODO(StageManager): unless isTest, the BattleSeed of the stage's or the arena's start data.
  const Handle<FestraDebug> debug = GetComponent<FestraDebug>();
  const int seed = isTest && debug && debug->seed >= 0 ? debug->seed : ClockSeed();
  SeedGlobalRandom(seed);
  SeedMersenneTwister(seed);
  FestraCoreEnv::Begin(seed);
  m_randomSeed = seed + 1;
  co_await engine::EndOfFrame();

  BuildObjectTree();
  co_await engine::EndOfFrame();
  m_hudController = BattleHUDController::Create(game, true);

  if (isTest) {
    co_await SpawnTestFighters(arena);
  }
  // TODO(StageManager): spawn the lineup of a stage or an arena, and the escort; a battle outside the harness has none.
  // TODO(BattleSetting): showHeadInfo and OperationTips from the account's preferences.
  co_await engine::EndOfFrame();
}

void FestraEngine::BuildObjectTree() {
  game = engine::GameObject::Create("Game");
  playerFolder = engine::GameObject::Create("Players", game->GetTransform());
  enemyFolder = engine::GameObject::Create("Enemys", game->GetTransform());
  neutralFolder = engine::GameObject::Create("Neutral", game->GetTransform());
  m_particleCache = engine::GameObject::Create("Particles", game->GetTransform())->AddComponent<BattleParticleCache>();
  m_particleCache->Initialize();
  CreateProjectileManager();
  CreateModifierCache();
  SetControlHud(std::make_unique<TouchControlHub>());
}

engine::Routine FestraEngine::SpawnTestFighters(bool arena) {
  const Handle<FestraDebug> debug = GetComponent<FestraDebug>();
  if (!debug) co_return;
  for (int i = 0; i < static_cast<int>(debug->heroList.size()); ++i) {
    SpawnHero(debug->CreateCard(i), {-2.0f * static_cast<float>(i), 0, 0}, i);
    co_await engine::NextFrame();
  }
  captain() = debug->captain;
  if (debug->needEnemy && !arena) {
    for (int b = 0; b < static_cast<int>(debug->enemyList.size()); ++b) {
      AddEnemy(debug->enemyList[b], {10 + 0.5f * static_cast<float>(b), 0, 0}, debug->enemyLevel, 0, 0);
      co_await engine::NextFrame();
    }
  }
  // TODO(BattleArena): the opposing heroes of an arena test; until then an arena test has no foes.
  // TODO(StageManager): StartStage starts the heroes; without a stage, the harness starts them itself.
  for (const Handle<Zaku>& hero : heroList()) hero->GameStart();
  SetAllHeroesPrepareStart();
  for (const std::string& id : debug->modifierList) AddModifierToRoles(heroList(), id);
  co_await engine::Seconds(0.5f);
  // TODO(BattlePanel): open the battle panel and bind the player's skill-block bar to it.
  _gameLoaded = true;
}

void FestraEngine::SetAllHeroesPrepareStart() {
  for (const Handle<Zaku>& hero : heroList()) hero->ManualRegisterTarget();
}

void FestraEngine::AddModifierToRoles(const std::vector<Handle<Zaku>>& roles, const std::string& modifierId) {
  const Handle<FestraResManager> resources = GetComponent<FestraResManager>();
  for (const Handle<Zaku>& role : roles) {
    const engine::Owned<Modifier> modifier = resources->LoadModifier(modifierId);
    if (!modifier) return;
    if (const Handle<Modifier> instance = GetModifier(modifier)) role->AddModifier(role, nullptr, instance);
  }
}

Handle<Zaku> FestraEngine::SpawnHero(const Unit& unit, Vector3 position, int index) {
  return SpawnHeroByCamp(unit, position, index, CampEnum::Left, CampEnum::Right, CampEnum::Left, false);
}

Handle<Zaku> FestraEngine::SpawnHeroByCamp(const Unit& unit, Vector3 position, int index, CampEnum asFriend,
                                           CampEnum asFoe, CampEnum camp, bool beEscorted) {
  const std::string& guid = Zion::CardOrMonsterIdMapping(unit.CardOrMonsterId());
  const Handle<Zaku> zaku = CreateZakuRaw(guid);
  zaku->LoadUnit(unit, 0, true);
  InitZaku(zaku, guid, 1);
  zaku->GetTransform()->SetPosition(position);
  zaku->beEscorted = beEscorted;
  zaku->pilot = zaku->GetGameObject()->AddComponent<Arado>();
  // Lets her weapon slot be dressed and a weapon picture be put in her hand.
  if (zaku->character) zaku->character->AddComponent<Insight>();
  zaku->targetable->SetCampData(asFriend, asFoe, camp);
  if (index == 0) {
    CameraLookAt()->GetTransform()->SetPosition(zaku->RealPosition() + Vector3(s_front_offset, 0, 0));
    UpdateFrontLineWith(*zaku);
    // TODO(StageManager): the stage follows the look-at at once and starts.
  }
  return zaku;
}

Handle<Zaku> FestraEngine::AddEnemy(int cmid, Vector3 position, int level, int waveIndex, int indexInWave) {
  const MonsterConfig* row = MonsterConfig::_()->GetData(cmid);
  if (!row) return nullptr;
  const std::string* guid = &row->uuid;
  const Unit unit(cmid, level, 0);
  Handle<Zaku> zaku = GetCacheZaku(waveIndex, indexInWave);
  if (zaku) {
    zaku->LoadUnit(unit, waveIndex, true);
  } else {
    zaku = CreateZakuRaw(*guid);
    zaku->LoadUnit(unit, waveIndex, true);
    InitZaku(zaku, *guid, -1);
  }
  zaku->GetTransform()->SetPosition(position);
  if (!zaku->pilot) zaku->pilot = zaku->GetGameObject()->AddComponent<Arado>();
  zaku->targetable->SetCampData(CampEnum::Right, CampEnum::Left, CampEnum::Right);
  zaku->GetTransform()->SetParent(enemyFolder->GetTransform());
  zaku->isHero = false;
  zaku->isBoss = row->isboss;
  zaku->waveIndex = waveIndex;
  zaku->GameStart();
  return zaku;
}

engine::Routine FestraEngine::CacheEnemies(int waveIndex, int inWaveId, int cmid, int level, int count) {
  const std::string* guid = &Zion::CardOrMonsterIdMapping(cmid);
  const Unit model(cmid, level, 0);
  auto& queue = cacheEnemys[waveIndex][inWaveId];
  for (int i = 0; i < count; ++i) {
    const Handle<Zaku> zaku = CreateZakuRaw(*guid);
    zaku->LoadUnit(model, -1, false);
    InitZaku(zaku, *guid, -1);
    zaku->isHero = false;
    zaku->GetTransform()->SetPosition(kCachePosition);
    queue.push_back(zaku);
    zaku->GetGameObject()->SetActive(false);
    co_await engine::NextFrame();
  }
  // The pre-made actors joined the enemies as they were made; they fight only once their wave takes them.
  aiList().clear();
}

Handle<Zaku> FestraEngine::GetCacheZaku(int waveId, int inWaveId) {
  const auto wave = cacheEnemys.find(waveId);
  if (wave == cacheEnemys.end()) return nullptr;
  const auto entry = wave->second.find(inWaveId);
  if (entry == wave->second.end() || entry->second.empty()) return nullptr;
  const Handle<Zaku> zaku = entry->second.front();
  entry->second.pop_front();
  if (!zaku) return nullptr;
  if (zaku->isDead) zaku->ResetState();
  aiList().push_back(zaku);
  zaku->GetGameObject()->SetActive(true);
  return zaku;
}

int FestraEngine::GetLeftMonsters() const {
  std::size_t count = aiList().size();
  for (const auto& [wave, entries] : cacheEnemys) {
    for (const auto& [id, queue] : entries) count += queue.size();
  }
  return static_cast<int>(count);
}

Handle<Zaku> FestraEngine::CreateZakuRaw(const std::string& guid) {
  const Handle<FestraEngine> running = gameEngineBehaviour();
  const Handle<FestraResManager> resources = running->GetComponent<FestraResManager>();
  const Handle<engine::GameObject> object =
      engine::GameObject::Create(resources->GetAssetName(guid), running->playerFolder->GetTransform());
  const Handle<Zaku> zaku = object->AddComponent<Zaku>();
  zaku->ResetEntityIndex();
  return zaku;
}

void FestraEngine::InitZaku(const Handle<Zaku>& zaku, const std::string& guid, int mirror) {
  zaku->CreateClock();
  zaku->mirror = mirror;
  // TODO(ZakuSfx): the actor's sound-effect component; until then actors sound only through their moves.
  zaku->isHero = true;
  zaku->LoadCharacterConfig(GetComponent<FestraResManager>()->LoadCharacter(guid, zaku->unit().get()));
  zaku->GetGameObject()->AddComponent<PhysicsScript>();
  zaku->targetable = zaku->GetGameObject()->AddComponent<Targetable>();
  if (TouchControlHub* hub = ControlHud()) hub->AddTouchControl(zaku->GetControlFeeder());
  if (mirror == -1) aiList().push_back(zaku);
  if (mirror == 1) heroList().push_back(zaku);
  CreateSpawnParticle(*zaku);
  // TODO(StageManager): the layer "Player", which the stage's cameras draw.
}

}  // namespace vorda
