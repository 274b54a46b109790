// Setting a battle up: tables, configuration, generators, record and the battle's objects, then its fighters.
#include <cmath>

#include "assets/asset_bundle_manager.h"
#include "battle/actors/control_feeder.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_debug.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/hud/battle_hud_controller.h"
#include "battle/hud/battle_panel.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/hud/drop_manager.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/stage_cfg.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "battle/stage/team_prefs.h"
#include "battle/units/arado.h"
#include "battle/units/modifier.h"
#include "battle/units/projection_y.h"
#include "battle/units/targetable.h"
#include "core/objects/hierarchy.h"
#include "design/battle/unit_configs.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "design/stages/stage_detail_configs.h"
#include "design/weapons/weapon_trait_config.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/time.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/insight.h"
#include "platform/services/stat_log_manager.h"
#include "player/arena/pvp_player_resources.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "player/weapon.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {
/// Pre-made monsters wait here, inactive, until their wave comes.
constexpr Vector3 kCachePosition{1000, 0, 0};
/// The first heroine of an arena battle stands here, and the first foe as far to the right.
constexpr float kArenaFirstX = -3.8f;
/// The character to protect waits behind a full team.
constexpr Vector3 kEscortPosition{-6, 0, 0};
// Matches the place: a stage team starts at 0 and steps back by 2, so index 3 falls at -6. Being
// other than 0, it also keeps the escorted character from taking the camera and starting the stage
// in SpawnHeroByCamp.
constexpr int kEscortIndex = 3;
/// The seconds since start-up, which seed a battle that the server has not seeded.
int ClockSeed() { return static_cast<int>(std::floor(engine::Time::RealNow())); }
}  // namespace

// Without a special team, an escort or a stage, the long form picks between the test, arena and
// plain stage set-ups alone.
engine::Routine FestraEngine::StartBattle(bool arena) { return StartBattle(nullptr, arena, nullptr, nullptr); }

// Runs over many frames. The special team is held by a shared pointer in the routine's own frame,
// but escort and stageConfig are borrowed and read after several waits, so the caller must keep
// both alive until the routine ends.
engine::Routine FestraEngine::StartBattle(std::shared_ptr<SpecialCombatData> spcd, bool arena,
                                          const EscortNpcConfig* escort, const StageConfig* stageConfig) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  // True when a special team is handed in, or when the start data for the chosen mode is absent.
  // BattleSeed reads this flag, so it has to be set before the seed is taken.
  IsSpecialBattle = spcd || (arena ? !store->_pvpStarData : !store->_StageStartData);
  Zion::Init();
  // Nothing of an earlier battle of this game may change this one: its record must be that of a fresh game.
  MoveInfo::ForgetEarlierBattles();
  // A shake that an earlier battle left running never ended, and would hold back every weaker one.
  ResetShakeWeight();
  // Of the set-ups below, the two arena-like ones set a zone again, through FitArenaCamera.
  ClearCameraZone();
  // An arena battle leaves its captain behind, and a stage names none.
  captain = -1;
  // SpawnArenaOpponents passes this on even when no foe turns out to be the leader, so -1 has to
  // stand for none.
  enemyCaptain = -1;
  isArena = arena;
  // Naming a stage here asks for the arena layout with that stage's monsters as the foes. If arena
  // is set too, the arena opponents win, because isArena is tested first below.
  isAsArena = stageConfig != nullptr;
  enemyMinecraft = nullptr;
  _gameLoaded = false;
  // The end of an earlier battle, and its last wave's drop, would otherwise hold for this one from its first frame.
  gameOver = false;
  wavedroped = false;
  InitTimeScaleStack();
  AddHerldEvents();

  const Handle<FestraResManager> resources = resManager();
  // The configuration must be in place before any fighter is made. SpawnArenaOpponents, for one,
  // takes the arena time limit from it.
  co_await resources->LoadGlobalConfig([](Handle<GlobalConfig> loaded) { SetConfig(loaded); });

  BecomeRunning();
  // Taken once and shared. ClockSeed counts whole seconds, so asking again for each generator
  // could give them different seeds.
  const int seed = BattleSeed(arena);
  SeedGlobalRandom(seed);
  SeedMersenneTwister(seed);
  SeedCoreRecord(seed);
  // With a seed of 41 the three calls above receive 41 and this field holds 42.
  m_randomSeed = seed + 1;
  co_await engine::EndOfFrame();

  // Must precede every spawn: CreateZakuRaw hangs actors beneath playerFolder, the enemy makers
  // move them to enemyFolder, and InitZaku registers with ControlHud. The HUD below also needs
  // gameEngine.
  BuildObjectTree();
  co_await engine::EndOfFrame();
  m_hudController = BattleHUDController::Create(gameEngine, true);

  // The order decides between overlapping flags: a test ignores any special team, and a special
  // team ignores the arena and stage arguments.
  if (isTest) {
    co_await SpawnTestFighters(arena);
  } else if (spcd) {
    co_await SpawnSpecialTeam(*spcd);
  } else if (isArena || isAsArena) {
    co_await SpawnLineup(kArenaFirstX);
    if (isArena) {
      co_await SpawnArenaOpponents();
    } else {
      co_await SpawnAsArenaEnemies(*stageConfig);
    }
    // Comes after the team, since index 0 starts the stage while spawning. The zone and the wave
    // total written here therefore follow StartStage.
    FitArenaCamera();
  } else {
    co_await SpawnLineup(0);
    // SpawnHeroByCamp reads the layer for each heroine's kept HP, so it may be dropped only once
    // the whole lineup stands. The escort, made later, then finds no layer and keeps the HP of her
    // own card.
    StageLoading::Instance()->layer = nullptr;
  }
  if (escort && !isTest) SpawnEscort(*escort);
  if (escort && !isTest) co_await engine::NextFrame();
  LoadBattleSettings();
  co_await engine::EndOfFrame();
  // Waits until the last spawn is done, because the slots are shared out by comparing the heights
  // of all the heroes present.
  ReSort();
  co_await engine::EndOfFrame();
}

void FestraEngine::ReSort() {
  std::vector<Handle<Zaku>> heroes;
  // Handles that no longer point to an actor are left out, as the sort and the loop below
  // dereference every entry.
  for (const Handle<Zaku>& hero : heroList) {
    if (hero) heroes.push_back(hero);
  }
  // A heroine without info counts as height 0 and so sorts last. The sort is stable: heights 150,
  // 165, 150 give the 165 first, then the two 150s in their order in heroList.
  const auto height = [](const Handle<Zaku>& zaku) { return zaku->thisInfo ? zaku->thisInfo->height : 0.0f; };
  std::ranges::stable_sort(heroes, std::greater{}, height);
  // The tallest stand behind the others; every battle takes the next slots, so none repeats an earlier one.
  const int base = static_cast<int>(StageCfg::CharactorLayerZone.y) + StageCfg::Size4LayerChaOffset;
  for (const Handle<Zaku>& hero : heroes) {
    // The counter lives in the engine and is not reset here. If it stands at 4, three heroes take
    // slots 4, 5 and 6 and leave it at 7, each slot lying one Size4LayerFactor below the last.
    const int k = _LastHeroIndex++;
    hero->_CellRuntimeProperty.ReSorting(base - k * StageCfg::Size4LayerFactor);
    // Reads the order back from the property that ReSorting has just changed, so the two lines
    // cannot be swapped.
    hero->ModifyRenderSort(hero->_CellRuntimeProperty._chactor_order());
  }
}

// IsSpecialBattle must be settled beforehand. Test and special battles take the clock without
// looking at the server's data; the others take the server's seed for their mode and fall back on
// the clock when there is none.
int FestraEngine::BattleSeed(bool arena) const {
  if (isTest || IsSpecialBattle) return ClockSeed();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  if (arena) return store->_pvpStarData ? store->_pvpStarData->BattleSeed : ClockSeed();
  return store->_StageStartData ? store->_StageStartData->BattleSeed : ClockSeed();
}

// The reference stays valid across the waits because StartBattle's frame holds the shared pointer
// behind it.
engine::Routine FestraEngine::SpawnSpecialTeam(const SpecialCombatData& spcd) {
  std::vector<std::shared_ptr<Card>> team;
  for (std::size_t i = 0; i < spcd.heros.size(); ++i) {
    // The lists run parallel to heros but may be shorter, and a missing entry reads as 0. With
    // three heroes and two levels, the third hero gets level 0.
    const auto at = [&](const std::vector<int>& list) { return i < list.size() ? list[i] : 0; };
    // A special skill of 0 is none, as it is for any card.
    auto card = std::make_shared<Card>(spcd.heros[i], at(spcd.levels), at(spcd.ranks), 0);
    card->SetSpSkillData(at(spcd.sps));
    team.push_back(std::move(card));
  }
  // Starts at 0 like a plain stage team, so the following members stand at -2, -4 and so on.
  co_await SpawnTeam(std::move(team), 0);
  captain = spcd.captain;
}

engine::Routine FestraEngine::SpawnLineup(float firstX) {
  const TeamPrefs* lineup = TeamPrefs::_();
  co_await SpawnTeam(lineup->curTeam()->heroList, firstX);
  captain = lineup->CaptainIndex();
}

// The team is taken by value because the routine waits a frame after each card, and a change to
// the player's lineup meanwhile must not disturb the loop.
engine::Routine FestraEngine::SpawnTeam(std::vector<std::shared_ptr<Card>> team, float firstX) {
  for (const std::shared_ptr<Card>& card : team) {
    // Read afresh for each card. A card whose fighter cannot be made adds nobody to the list, so
    // the next card takes over her index and place. From -3.8 the places are -3.8, -5.8, -7.8.
    const int index = static_cast<int>(heroList.size());
    const Vector3 position{firstX - 2.0f * static_cast<float>(index), 0, 0};
    SpawnHero(card, position, index, true);
    co_await engine::NextFrame();
  }
}

engine::Routine FestraEngine::SpawnArenaOpponents() {
  // The loader shares the opponent, so a new offer arriving mid-battle leaves this team standing.
  const std::shared_ptr<PVPPlayerResources> opponent = StageLoading::Instance()->pvpRes;
  if (opponent) {
    const std::vector<int32_t>& team = opponent->Lineup.CardUID;
    for (std::size_t i = 0; i < team.size(); ++i) {
      const std::shared_ptr<Card> card = opponent->GetCard(team[i]);
      if (!card) continue;
      // Place and index come from different counts. The place follows the lineup, so a missing
      // card leaves a gap, while the index follows aiList. If the first card is missing, the
      // second foe stands at 5.8 but is spawned with index 0.
      const Vector3 position{-kArenaFirstX + 2.0f * static_cast<float>(i), 0, 0};
      const int index = static_cast<int>(aiList.size());
      const Handle<Zaku> foe = SpawnEnemyHero(card, position, index, true);
      // The leader is named by card in the lineup but stored as an index into aiList. If her
      // fighter cannot be made, the captain stays -1.
      if (foe && team[i] == opponent->Lineup.LeadID) enemyCaptain = index;
      co_await engine::NextFrame();
    }
  }
  // Called even when there is no opponent at all, then with -1.
  CreateEnemyMinecraft(enemyCaptain);
  if (StageManager::HasInstance()) {
    const Handle<StageManager> stage = StageManager::Instance();
    stage->InitPvPLimitTime(ConfigOrDefaults().pvpLimitTime);
    stage->IsSpecialBattle = false;
    stage->IsWantedBattle = false;
    stage->RecordBeforeInfo();
  }
  co_return;
}

// Places only wave 1 of the stage's combat data; without that wave no foe is made, but the stage
// manager is still told below.
engine::Routine FestraEngine::SpawnAsArenaEnemies(const StageConfig& stage) {
  // Held in a local so that the wave list outlives the frames waited inside the loop.
  const std::shared_ptr<CombatData> combat = stage.CombatData();
  if (combat && combat->waves.contains(1)) {
    int n = 0;
    for (const WaveData& entry : combat->waves.at(1)) {
      for (int j = 0; j < entry.num; ++j) {
        // n runs on across the entries while j restarts in each, so that monsters of different
        // entries do not share a place. Entries of 2 and 1 monsters stand at 3.8, 5.8 and 7.8,
        // with j being 0, 1 and 0.
        AddEnemy(entry.mon, {-kArenaFirstX + 2.0f * static_cast<float>(n), 0, 0}, entry.level, false, 1, j);
        ++n;
        co_await engine::NextFrame();
      }
    }
  }
  if (StageManager::HasInstance()) {
    const Handle<StageManager> manager = StageManager::Instance();
    manager->IsSpecialBattle = false;
    manager->IsWantedBattle = false;
    manager->EnterAsPvPStageDone(stage);
  }
}

void FestraEngine::FitArenaCamera() {
  constexpr float kBaseRatio = 1.6f;
  constexpr float kZoneHalfWidth = 10;
  const Handle<StageManager> stage = StageManager::HasInstance() ? StageManager::Instance() : nullptr;
  const Handle<engine::CameraController2D> controller = stage ? stage->cameraController : nullptr;
  if (controller && controller->GameCamera()) {
    const float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // Screens narrower than 1.6 to 1 get a wider view: at 4:3 the ratio is about 1.333, so the
    // field becomes 0.267 * 30 + 60, or about 68. Wider screens keep the field they have.
    if (ratio < kBaseRatio) controller->GameCamera()->fieldOfView = (kBaseRatio - ratio) * 30 + 60;
    // Measured after the field of view is settled, so the stage is given the size that the
    // adjusted camera shows. A controller implies a stage, so the pointer needs no test of its
    // own.
    stage->SetScreenSizeInWorldCoordinates(controller->ScreenSizeInWorld());
  }
  // Applies even without a stage manager or camera, and limits the view to -10 through 10.
  SetCameraZone(-kZoneHalfWidth, kZoneHalfWidth);
  if (stage) stage->GetStageStatus()->totalwave = 1;
}

// The configuration stores both camps as plain numbers, which must match CampEnum's values. The
// weapon's looks are not refreshed for this character, and the last argument marks her as
// escorted.
void FestraEngine::SpawnEscort(const EscortNpcConfig& escort) {
  auto card = std::make_shared<Card>(escort.cardID, escort.level, escort.star, 0);
  SpawnHeroByCamp(card, kEscortPosition, kEscortIndex, static_cast<CampEnum>(escort.asFriend),
                  static_cast<CampEnum>(escort.asFoe), CampEnum::Left, false, true);
}

// CreateHeroine asks this before building anything. A missing card, a card without a unit and a
// character without an asset all answer false; otherwise CreateZakuRaw would go on with an empty
// asset name.
bool FestraEngine::HasFighter(const std::shared_ptr<Card>& card) {
  if (!card || !card->CardUnit) return false;
  const std::string& guid = Zion::CharacterOfCardOrMonster(card->CardUnit->CardOrMonsterId);
  // Without a fighter in the content her side fights without her, where making her would fail on the missing fighter.
  return resManager()->GetAssetName(guid).has_value();
}

// The root and its folders come first, as the particle cache and the drop manager are placed
// beneath them.
void FestraEngine::BuildObjectTree() {
  const Handle<engine::GameObject> game = engine::GameObject::Create("Game");
  gameEngine = game;
  playerFolder = engine::GameObject::Create("Players", game->GetTransform());
  enemyFolder = engine::GameObject::Create("Enemys", game->GetTransform());
  neutralFolder = engine::GameObject::Create("Neutral", game->GetTransform());
  particleCache = engine::GameObject::Create("Particles", game->GetTransform())->AddComponent<BattleParticleCache>();
  particleCache->Initialize();
  CreateProjectileManager();
  CreateModifierCache();
  dropMgr = AssetBundleManager::Instance()
                ->InstantiatePrefab(DropManager::kTemplatePath, neutralFolder->GetTransform())
                ->GetComponent<DropManager>();
  dropMgr->Init();
  // InitZaku adds each actor's control feeder to this hub, and skips that step when there is no
  // hub, so it must exist before the first actor.
  ControlHud = std::make_unique<TouchControlHub>();
}

// Without a FestraDebug component on this object the battle starts with no fighters. Heroes stand
// at 0, -2, -4; foes at 10, 10.5, 11, either monsters or, in an arena test, cards.
engine::Routine FestraEngine::SpawnTestFighters(bool arena) {
  const Handle<FestraDebug> debug = GetComponent<FestraDebug>();
  if (!debug) co_return;
  for (int i = 0; i < static_cast<int>(debug->heroList.size()); ++i) {
    SpawnHero(debug->CreateCard(i), {-2.0f * static_cast<float>(i), 0, 0}, i, false);
    co_await engine::NextFrame();
  }
  captain = debug->captain;
  if (debug->needEnemy && !arena) {
    for (int b = 0; b < static_cast<int>(debug->enemyList.size()); ++b) {
      AddEnemy(debug->enemyList[b], {10 + 0.5f * static_cast<float>(b), 0, 0}, debug->enemyLevel, false, 0, 0);
      co_await engine::NextFrame();
    }
  }
  if (debug->needEnemy && arena) {
    for (int i = 0; i < static_cast<int>(debug->arenaEnemyList.size()); ++i) {
      SpawnEnemyHero(debug->CreateEnemyCard(i), {10 + 0.5f * static_cast<float>(i), 0, 0}, i, false);
      co_await engine::NextFrame();
    }
  }
}

// Does for a test scene what the loading does around a battle. Resources come before StartBattle;
// targets and modifiers follow it, because they work through the heroes that already stand.
engine::Routine FestraEngine::BattleTestSceneInit() {
  const Handle<FestraDebug> debug = GetComponent<FestraDebug>();
  if (debug) co_await debug->PreloadResources();
  co_await StartBattle(debug && debug->isArena);
  SetAllHeroesPrepareStart();
  AddSpecialModifier();
  co_await LoadGameFinish();
  SkillActionCellHelper::CacheEffects();
  StatLogManager::OpenStatEnabled = false;
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) BindBattleUI(ui->OpenWindow<BattlePanel>());
  // The test's captain leads the opposing bar alone: the foes' own captain stays none.
  if (isArena) CreateEnemyMinecraft(debug->arenaEnemiesCaptain);
  // Kept last because it also switches BattleState to InBattle, which should wait until modifiers,
  // effects and the battle panel are ready.
  SetGameLoaded(true);
}

void FestraEngine::SetAllHeroesPrepareStart() {
  for (const Handle<Zaku>& hero : heroList) hero->ManualRegisterTarget();
}

Handle<Zaku> FestraEngine::SpawnHero(const std::shared_ptr<Card>& card, Vector3 position, int index, bool withEquip) {
  return SpawnHeroByCamp(card, position, index, CampEnum::Left, CampEnum::Right, CampEnum::Left, withEquip, false);
}

// Shared by ordinary heroes and the escort. Returns null, with nothing changed, when the card has
// no fighter. Index 0 has side effects beyond the actor: it places the camera target and starts
// the stage.
Handle<Zaku> FestraEngine::SpawnHeroByCamp(const std::shared_ptr<Card>& card, Vector3 position, int index,
                                           CampEnum asFriend, CampEnum asFoe, CampEnum camp, bool withEquip,
                                           bool beEscorted) {
  const Handle<Zaku> zaku = CreateHeroine(card, 0, 1, position);
  if (!zaku) return nullptr;
  zaku->beEscorted = beEscorted;
  zaku->targetable->SetCampData(asFriend, asFoe, camp);
  // Done before the kept HP is worked out, so that the share below is taken from the maximum that
  // holds once her weapon's modifiers are on.
  Arm(*zaku, withEquip);
  if (const std::shared_ptr<TokoyoLayerWrap>& layer = StageLoading::Instance()->layer) {
    // An exploration layer's heroine fights on with the HP she kept there.
    const Fix64 kept = zaku->unit()->hp.Max() * Fix64::FromFloat(layer->GetHPPercent(card->instanceID));
    // The layer keeps a share, not an amount: 0.25 of a maximum of 2000 sets 500.
    Zion::SetZionValue(ZionContext::Empty, *zaku->unit(), "hp", ExpressionValue(kept));
  }
  // The leading heroine sets the scene for all: the camera target goes s_front_offset to her
  // right, the front line starts from her, and the stage begins once it follows that target.
  if (index == 0) {
    CameraLookAt()->GetTransform()->SetPosition(zaku->RealPosition() + Vector3(s_front_offset, 0, 0));
    UpdateFrontLineWith(*zaku);
    if (StageManager::HasInstance()) {
      const Handle<StageManager> stage = StageManager::Instance();
      stage->FollowTarget(CameraLookAt()->GetTransform(), false);
      stage->StartStage();
    }
  }
  return zaku;
}

// withEquip governs only the weapon's looks. The trait's modifiers are added either way, provided
// the card has a weapon with a configured trait.
void FestraEngine::Arm(Zaku& zaku, bool withEquip) {
  const std::shared_ptr<Weapon>& weapon = zaku.card->Weapon;
  if (withEquip && zaku.character) UtilGame::RefreshCardWeapon(*zaku.card, zaku.character);
  if (!weapon || !weapon->weaponTrait || !weapon->weaponTrait->config) return;
  const WeaponTraitConfig& trait = *weapon->weaponTrait->config;
  // dataID and dataLV are read in pairs and the shorter ends the loop: three ids with two levels
  // give two effects. A pair without a row is skipped.
  for (std::size_t k = 0; k < trait.dataID.size() && k < trait.dataLV.size(); ++k) {
    const WeaponTraitDataConfig* effect = WeaponTraitDataConfig::_()->GetData({trait.dataID[k], trait.dataLV[k]});
    if (effect) AddSpecialModifiersToRole(zaku, effect->modifierUDID, effect->level, 1);
  }
}

// mirror is 1 for the player's side and -1 for the opposing one; InitZaku uses it to choose the
// team list. Callers still have to set the camps, as the targetable made there has not been given
// any.
Handle<Zaku> FestraEngine::CreateHeroine(const std::shared_ptr<Card>& card, int side, int mirror, Vector3 position) {
  if (!HasFighter(card)) return nullptr;
  const std::string& guid = Zion::CharacterOfCardOrMonster(card->CardUnit->CardOrMonsterId);
  const Handle<Zaku> zaku = CreateZakuRaw(guid);
  zaku->card = card;
  // Must come before InitZaku, which hands the actor's unit to LoadCharacter.
  zaku->LoadUnit(*card->CardUnit, side, true);
  InitZaku(zaku, guid, mirror);
  zaku->GetTransform()->SetPosition(position);
  zaku->pilot = zaku->GetGameObject()->AddComponent<Arado>();
  // Lets her weapon slot be dressed and a weapon picture be put in her hand.
  if (zaku->character) zaku->insight = zaku->character->AddComponent<Insight>();
  return zaku;
}

Handle<Zaku> FestraEngine::SpawnEnemyHero(const std::shared_ptr<Card>& card, Vector3 position, int index,
                                          bool withEquip) {
  const Handle<Zaku> zaku = CreateHeroine(card, 1, -1, position);
  if (!zaku) return nullptr;
  zaku->targetable->SetCampData(CampEnum::Right, CampEnum::Left, CampEnum::Right);
  // CreateZakuRaw puts every actor beneath the players' folder, so a foe has to be moved.
  zaku->GetTransform()->SetParent(enemyFolder->GetTransform());
  Arm(*zaku, withEquip);
  if (StageManager::HasInstance()) StageManager::Instance()->SetEnemyLayer(*zaku);
  return zaku;
}

Handle<Zaku> FestraEngine::AddEnemy(int cmid, Vector3 position, int level, bool boss, int waveIndex, int indexInWave) {
  return AddEnemy(cmid, position, level, WaveMonsterRecordData::ServerMonsterData::EMPTY, boss, waveIndex, indexInWave);
}

// Takes a pre-made actor for this wave and entry if one waits, and makes a new one otherwise. Both
// paths then share the same placing, camp and start. An unknown monster id yields null.
Handle<Zaku> FestraEngine::AddEnemy(int cmid, Vector3 position, int level,
                                    WaveMonsterRecordData::ServerMonsterData recorded, bool /*boss*/, int waveIndex,
                                    int indexInWave) {
  const MonsterConfig* row = MonsterConfig::_()->GetData(cmid);
  if (!row) return nullptr;
  const std::string* guid = &row->uuid;
  const Unit unit(cmid, level, 0);
  Handle<Zaku> zaku = GetCacheZaku(waveIndex, indexInWave);
  if (zaku) {
    // A cached actor went through InitZaku when it was made, so only its unit is loaded again, now
    // with the real wave in place of the -1 used for waiting.
    zaku->LoadUnit(unit, waveIndex, true);
  } else {
    zaku = CreateZakuRaw(*guid);
    zaku->LoadUnit(unit, waveIndex, true);
    InitZaku(zaku, *guid, -1);
  }
  zaku->GetTransform()->SetPosition(position);
  // Cached and new actors both pass here, and one that already has a pilot is not given a second.
  if (!zaku->pilot) zaku->pilot = zaku->GetGameObject()->AddComponent<Arado>();
  zaku->targetable->SetCampData(CampEnum::Right, CampEnum::Left, CampEnum::Right);
  zaku->GetTransform()->SetParent(enemyFolder->GetTransform());
  // InitZaku marks every actor as a hero, so this has to come after it.
  zaku->isHero = false;
  zaku->isBoss = row->isboss;
  zaku->waveIndex = waveIndex;
  if (StageManager::HasInstance()) StageManager::Instance()->SetEnemyLayer(*zaku);
  zaku->GameStart();
  // A recorded HP of 300 with a valid ID replaces the HP of the freshly loaded unit. An ID or HP
  // below 1 leaves that HP as it is.
  if (recorded.ID >= 1 && recorded.HP >= 1) {
    Zion::SetZionValue(ZionContext::Empty, *zaku->unit(), "hp", ExpressionValue(Fix64(recorded.HP)));
  }
  return zaku;
}

// Builds one wave entry's monsters, one per frame, and parks them in the queue that GetCacheZaku
// empties from the front.
engine::Routine FestraEngine::CacheEnemies(int waveIndex, int inWaveId, int cmid, int level, int count) {
  const std::string* guid = &Zion::CharacterOfCardOrMonster(cmid);
  const Unit model(cmid, level, 0);
  if (!cacheEnemys) cacheEnemys.emplace();
  auto& queue = (*cacheEnemys)[waveIndex][inWaveId];
  for (int i = 0; i < count; ++i) {
    const Handle<Zaku> zaku = CreateZakuRaw(*guid);
    zaku->LoadUnit(model, -1, false);
    // With mirror -1 this also enters the actor in its side's list, though it is not fighting yet.
    // The overload that walks the whole stage clears aiList afterwards for that reason.
    InitZaku(zaku, *guid, -1);
    zaku->isHero = false;
    zaku->GetTransform()->SetPosition(kCachePosition);
    queue.push_back(zaku);
    zaku->GetGameObject()->SetActive(false);
    co_await engine::NextFrame();
  }
}

// Hands over one waiting actor per call. Null means that the wave, the entry or a usable actor is
// lacking, and AddEnemy then makes one itself.
Handle<Zaku> FestraEngine::GetCacheZaku(int waveId, int inWaveId) {
  if (!cacheEnemys) return nullptr;
  const auto wave = cacheEnemys->find(waveId);
  if (wave == cacheEnemys->end()) return nullptr;
  const auto entry = wave->second.find(inWaveId);
  if (entry == wave->second.end() || entry->second.empty()) return nullptr;
  const Handle<Zaku> zaku = entry->second.front();
  // Removed before the null test, so a handle whose actor is gone is not met again by the next
  // call.
  entry->second.pop_front();
  if (!zaku) return nullptr;
  if (zaku->isDead) zaku->ResetState();
  // Joins the enemies here because InitZaku, which enters new actors, is not run again for a
  // cached one.
  aiList.push_back(zaku);
  zaku->GetGameObject()->SetActive(true);
  return zaku;
}

// Counts fighting and waiting monsters together. Two in aiList and queues of 3 and 1 make 6; an
// actor leaving its queue joins aiList, so the sum holds as waves appear.
int FestraEngine::GetLeftMonsters() const {
  std::size_t count = aiList.size();
  if (cacheEnemys) {
    for (const auto& [wave, entries] : *cacheEnemys) {
      for (const auto& [id, queue] : entries) count += queue.size();
    }
  }
  return static_cast<int>(count);
}

// Makes a bare actor beneath the running engine's players' folder, so that engine's object tree
// must stand. The caller has to load a unit and then call InitZaku before using it.
Handle<Zaku> FestraEngine::CreateZakuRaw(const std::string& guid) {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  const Handle<FestraResManager> resources = running->resManager();
  const Handle<engine::GameObject> object =
      engine::GameObject::Create(resources->GetAssetName(guid).value_or(""), running->playerFolder->GetTransform());
  const Handle<Zaku> zaku = object->AddComponent<Zaku>();
  zaku->ResetEntityIndex();
  return zaku;
}

// Needs the unit loaded already. Afterwards the actor has its clock, configuration, physics,
// targetable and team, but no camps and no pilot, which the callers add.
void FestraEngine::InitZaku(const Handle<Zaku>& zaku, const std::string& guid, int mirror) {
  zaku->CreateClock();
  zaku->mirror = mirror;
  zaku->GetGameObject()->AddComponent<RuntimeSFX>()->SetZaku(zaku);
  zaku->isHero = true;
  zaku->LoadCharacterConfig(resManager()->LoadCharacter(guid, zaku->unit().get()));
  zaku->GetGameObject()->AddComponent<PhysicsScript>();
  zaku->targetable = zaku->GetGameObject()->AddComponent<Targetable>();
  if (TouchControlHub* hub = ControlHud.get()) hub->AddTouchControl(zaku->ControlFeeder());
  // Any other mirror value leaves the actor in neither team. The actor keeps a reference to its
  // side's list, so it sees teammates who join later.
  if (mirror == 1 || mirror == -1) {
    zaku->teammatesRefList = SideList(mirror);
    zaku->teammatesRefList->push_back(zaku);
  }
  CreateSpawnParticle(*zaku);
  // The stage's cameras draw this layer.
  ExtentionNorra::SetLayer(zaku->GetGameObject(), engine::Layers::Index("Player"));
  InitZakuLuaDummy(*zaku);
}

void FestraEngine::InitZakuLuaDummy(Zaku& zaku) {
  // Nothing of its own: scripts hook every new actor here.
}

void FestraEngine::ShowAllHeroes() {
  for (const Handle<Zaku>& hero : heroList) {
    if (hero) hero->GetGameObject()->SetActive(true);
  }
}

}  // namespace vorda
