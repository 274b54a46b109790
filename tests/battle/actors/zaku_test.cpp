// Two actors of the sample content fight: a heroine's basic attack strikes a monster by the rules of the tables.
#include "battle/actors/zaku.h"

#include <gmock/gmock.h>

#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/move_set.h"
#include "battle/actors/physics_script.h"
#include "battle/content/character_config.h"
#include "battle/content/hit_options.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_attr.h"
#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/actions/damage_actions.h"
#include "battle/units/arado.h"
#include "battle/units/hit_box.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "battle/units/targetable.h"
#include "core/math/mersenne_twister.h"
#include "core/text/format.h"
#include "design/sound_configs.h"
#include "engine/audio/audio_source.h"
#include "engine/io/json.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animator.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/weapon.h"
#include "support/actor_field.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/tables.h"

namespace vorda {
namespace {

constexpr std::string_view kAkari = "00000000-0000-0000-0001-000000000001";
constexpr std::string_view kMio = "00000000-0000-0000-0001-000000000003";
constexpr std::string_view kYuna = "00000000-0000-0000-0001-000000000002";
constexpr std::string_view kShion = "00000000-0000-0000-0001-000000000006";
constexpr std::string_view kMossSlime = "00000000-0000-0000-0002-000000001001";
constexpr int kSeed = 1000;

class ZakuTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartBundles();
    Zion::Init();
    FestraEngine::SeedCoreRecord(kSeed);
    FestraEngine::SeedMersenneTwister(kSeed);
    FestraEngine::CreateTargets();
    const Handle<GameObject> engineObject = GameObject::Create("engine");
    // A running engine that steps nothing: it only lends the actors its modifier cache and projectiles.
    running = engineObject->AddComponent<FestraEngine>();
    running->isTest = false;
    FestraEngine::gameEngineBehaviour = running;
    running->CreateModifierCache();
    running->CreateProjectileManager();
    // No engine refreshes the fronts here: keep them out of the way.
    FestraEngine::ResetFrontLines();
    resources = engineObject->AddComponent<FestraResManager>();
    field = GameObject::Create("field")->AddComponent<test::ActorField>();
    akari = Spawn(kAkari, Unit(20011, 1, 1), 0, CampEnum::Left);
    slime = Spawn(kMossSlime, Unit(1001, 1, 0), 1, CampEnum::Right);
    test::StepFrames();
  }

  /// Leaves an actor only the moves of `keep`: the slime stands its ground and takes the blows.
  static void KeepOnly(const Handle<Zaku>& zaku, std::string_view keep = "") {
    std::erase_if(zaku->MoveSet()->moves, [&](const Handle<MoveInfo>& move) { return move->moveName != keep; });
    zaku->storedMove = nullptr;  // what its pilot chose in the first step
    zaku->killCurrentMove();
  }

  void TearDown() override {
    running->EndProjectileManager();
    running->EndModifierCache();
    FestraEngine::CoreEnv.reset();
  }

  Handle<Zaku> Spawn(std::string_view guid, const Unit& unit, float x, CampEnum camp) {
    return field->Spawn(*resources, guid, unit, x, camp);
  }

  Fix64 Hp(const Handle<Zaku>& zaku) const { return zaku->unit()->hp.CurrentHP(); }

  Handle<FestraResManager> resources;
  Handle<FestraEngine> running;
  Handle<test::ActorField> field;
  Handle<Zaku> akari;
  Handle<Zaku> slime;
};

TEST(ZakuMembers, ScriptsReachTheActorsFeederMoveSetPhysicsUnitAndModifiersByTheirNames) {
  for (const char* name : {"ControlFeeder", "MoveSet", "Physics", "unit", "modifierList"}) {
    EXPECT_EQ(engine::ClassOf<Zaku>().FindMethods(name).owner, &engine::ClassOf<Zaku>()) << name;
  }
}

TEST(ZakuMembers, ScriptsReachTheMoveSetsAnimationFrontByItsName) {
  EXPECT_EQ(engine::ClassOf<MoveSet>().FindMethods("Actor").owner, &engine::ClassOf<MoveSet>());
}

TEST_F(ZakuTest, StartsInItsStanceWithItsClipsAndHitBoxes) {
  const Handle<MoveSet> moves = akari->MoveSet();
  ASSERT_TRUE(moves);
  EXPECT_EQ(akari->thisInfo->CurrentCombatStance(), CombatStances::NormalStance);
  EXPECT_THAT(moves->moves, testing::SizeIs(5));
  EXPECT_TRUE(moves->AnimationExists("idle"));
  EXPECT_TRUE(moves->AnimationExists("getHit"));
  EXPECT_TRUE(moves->IsBasicMovePlaying(moves->basicMoves->idle));
  EXPECT_EQ(akari->currentBasicMove, BasicMoveReference::Idle);
  EXPECT_EQ(akari->GetHitBoxScript()->GetBoundingBox().width, 0.7f);
  EXPECT_EQ(akari->unit()->hp.CurrentHP(), Fix64(1000));

  // A stance without a move set keeps the moves and the stance, but the old stance's passives go.
  const auto passive = engine::MakeOwned<Modifier>();
  passive->SetName("stance passive");
  passive->entityid = EntityID("00000000-0000-0000-0003-000000000777");
  passive->passive = true;
  moves->moves.front()->modifiers.push_back(passive);
  akari->AddModifier(akari, nullptr, FestraEngine::GetModifier(passive));
  ASSERT_THAT(akari->modifierList(), testing::SizeIs(1));
  moves->ChangeMoveStances(CombatStances::Stance5);
  EXPECT_EQ(akari->thisInfo->CurrentCombatStance(), CombatStances::NormalStance);
  EXPECT_THAT(moves->moves, testing::SizeIs(5));
  EXPECT_THAT(akari->modifierList(), testing::IsEmpty());
  moves->moves.front()->modifiers.pop_back();
}

// Scripts find the figure's node and its skeleton under the names they have always used.
TEST_F(ZakuTest, TheFiguresNodeAndSkeletonAreKeptWhereScriptsFindThem) {
  for (const char* name : {"m_skeletonTrans", "m_skeleton"}) {
    EXPECT_TRUE(engine::ClassOf<Zaku>().FindField(name)) << name;
  }
  EXPECT_EQ(akari->m_skeletonTrans, akari->character->GetTransform());
  EXPECT_EQ(akari->m_skeleton, akari->character->GetComponent<engine::SkeletonAnimator>());
  EXPECT_TRUE(akari->m_skeleton);
}

TEST_F(ZakuTest, FormulasAskTheActorForItsTagsAndItsCard) {
  const Unit& monster = *slime->unit();
  EXPECT_EQ(monster.QueryFuncClientData("tagged_", "beast"), Fix64::One);
  EXPECT_EQ(monster.QueryFuncClientData("tagged_", "spirit"), Fix64::Zero);
  EXPECT_EQ(monster.QueryFuncClientData("tagged_", "no such tag"), Fix64::Zero);
  // Without a card there is no skill and no card id.
  EXPECT_EQ(monster.QueryFuncClientData("get_skill_level_", "1"), Fix64::Zero);
  EXPECT_EQ(monster.LookupSpecialClientData("id"), Fix64::Zero);
  EXPECT_THROW(monster.QueryFuncClientData("get_skill_level_", "first"), FormatError);
  EXPECT_THROW(monster.QueryFuncClientData("get_skill_level_", "1st"), FormatError);

  slime->currentSubState = SubStates::Moving;
  EXPECT_EQ(monster.QueryFuncClientData("is_substate_", "moving"), Fix64::One);  // Any case.
  EXPECT_EQ(monster.QueryFuncClientData("is_substate_", "Resting"), Fix64::Zero);
  EXPECT_THROW(monster.QueryFuncClientData("is_substate_", "Flying"), std::invalid_argument);
}

TEST_F(ZakuTest, AWeaponsTraitNamesTheLevelOfTheModifierItGrants) {
  const std::string keen = "00000000-0000-0000-0003-000000000031";
  EXPECT_EQ(akari->GetWeaponLevel(keen), 0);  // no card
  akari->card = std::make_shared<Card>(20011, 1, 1, 0);
  EXPECT_EQ(akari->GetWeaponLevel(keen), 0);  // no weapon
  // Her sword's trait is keenness, at the level it was forged to.
  akari->card->Weapon = std::make_shared<Weapon>(Game::EquipData{.EquipID = 40022, .SkillLevel = 2});
  EXPECT_EQ(akari->GetWeaponLevel(keen), 2);
  EXPECT_EQ(akari->GetWeaponLevel("00000000-0000-0000-0003-000000000001"), 0);
  EXPECT_EQ(akari->GetWeaponLevel(""), 0);
}

TEST_F(ZakuTest, ATriggeredBasicAttackStrikesTheMonsterByTheTablesNumbers) {
  // By hand: her atk 100 against the slime's res_physic 20 is 100 * 200 / 220 = 90.9, rounded 91. Her critical chance
  // is 0.1 and the slime cannot evade, so a roll below 0.1 of the one draw makes it 91 * 1.5 = 136.5, which costs 137.
  MersenneTwister twin(kSeed);
  const bool critical = static_cast<double>(twin.NextUInt32(0, 65536)) / 65536 < 0.1;
  const Fix64 expected = Fix64(450) - Fix64(critical ? 137 : 91);

  KeepOnly(slime);
  ASSERT_TRUE(test::StepUntil([&] { return Hp(slime) < Fix64(450); }, 3));
  EXPECT_EQ(Hp(slime), expected);
  ASSERT_TRUE(akari->currentMove);
  EXPECT_TRUE(akari->currentMove->hitConfirmOnStrike);
  EXPECT_EQ(slime->currentSubState, SubStates::Stunned);
  EXPECT_FLOAT_EQ(slime->stunTime, 12.0f / 60 - 0.02f);  // less the fixed step it has already stood
  EXPECT_GT(slime->Physics()->horizontalSpeed.x, 0);     // pushed away from her
  EXPECT_FALSE(MoveSet::ValidateBasicAttack(*akari));    // the next basic attack waits

  // The move ends after its last frame; the attack lands once.
  ASSERT_TRUE(test::StepUntil([&] { return !akari->currentMove; }, 3));
  EXPECT_EQ(Hp(slime), expected);
  ASSERT_TRUE(test::StepUntil([&] { return slime->currentSubState != SubStates::Stunned; }, 1));
}

TEST_F(ZakuTest, AHitTestHandsBackTheHurtBoxesItTestedAttachedToTheStriker) {
  KeepOnly(slime);
  Handle<MoveInfo> attack;
  for (const Handle<MoveInfo>& move : akari->MoveSet()->moves) {
    if (!attack && !move->hits.empty() && !move->hits.front()->hurtBoxes.empty()) attack = move;
  }
  ASSERT_TRUE(attack);
  const std::shared_ptr<Hit> hit = attack->hits.front();
  std::optional<std::vector<HurtBox>> active = std::vector<HurtBox>{};
  std::vector<HurtBox> none;
  akari->CheckHitForActiveHurtBoxes(*attack, hit, none, active);
  EXPECT_FALSE(active) << "an empty set is no set";
  akari->CheckHitForActiveHurtBoxes(*attack, hit, hit->hurtBoxes, active);
  ASSERT_TRUE(active);
  ASSERT_EQ(active->size(), hit->hurtBoxes.size());
  for (const HurtBox& box : *active) EXPECT_EQ(box.parent, akari->GetTransform());
}

// A get-hit move without a clip of its own is still played on a stunning strike, as far as it can be without one: it
// becomes the actor's basic move and its invincibility hides her hit boxes.
TEST_F(ZakuTest, AStrikePlaysTheGetHitMoveAlsoWhenItHasNoClip) {
  BasicMoveInfo& getHit = slime->MoveSet()->basicMoves->getHitNormally;
  getHit.clip1 = nullptr;
  getHit.autoSpeed = false;
  getHit.invincible = true;
  getHit.reference = BasicMoveReference::GetHitNormally;
  KeepOnly(slime);
  ASSERT_TRUE(test::StepUntil([&] { return Hp(slime) < Fix64(450); }, 3));
  EXPECT_EQ(slime->currentSubState, SubStates::Stunned);
  EXPECT_EQ(slime->currentBasicMove, BasicMoveReference::GetHitNormally);
  EXPECT_TRUE(slime->GetHitBoxScript()->IsHidden());
}

TEST_F(ZakuTest, AMoveSoundsTheCuesOfItsRowOnceEach) {
  std::string rows = "MoveName,CueSheet,CueName,Delay,duration\n";
  for (const Handle<MoveInfo>& move : akari->MoveSet()->moves) rows += move->moveName + ",Battle,defeat,0,1\n";
  test::ProvideRows("BattleSFX", rows);
  BattleSFXConfig::InitOrReset(true);
  KeepOnly(slime);
  ASSERT_TRUE(test::StepUntil([&] { return akari->currentMove && !akari->currentMove->playSoundEffect.empty(); }, 3));
  test::StepFrames();
  EXPECT_THAT(akari->currentMove->playSoundEffect, testing::ElementsAre(true));
  const auto sources = SoundManager::Instance()->GetGameObject()->GetComponents<engine::AudioSource>();
  EXPECT_TRUE(std::ranges::any_of(sources, [](const auto& source) { return source->CueName() == "defeat"; }));
}

TEST_F(ZakuTest, ALethalStrikeKillsOnceAndTheActorLeavesLater) {
  int deaths = 0;
  slime->unit()->hp.OnUnitDie.Add([&](const FestraContext&) { ++deaths; });
  KeepOnly(slime);
  ASSERT_TRUE(test::StepUntil([&] { return slime->isDead; }, 30));
  EXPECT_EQ(Hp(slime), Fix64::Zero);
  test::StepFrames();  // deaths are reported at the end of the frame
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(slime->GetHitBoxScript()->IsHidden());
  EXPECT_TRUE(slime->GetGameObject()->IsActiveSelf());
  ASSERT_TRUE(test::StepUntil([&] { return !slime->GetGameObject()->IsActiveSelf(); }, 2));
}

TEST_F(ZakuTest, AnEnemyThatNoCacheTakesBackStaysAmongTheEnemiesAsFallen) {
  FestraEngine::aiList = {slime};
  slime->RemoveFromGame();
  EXPECT_FALSE(slime->GetGameObject()->IsActiveSelf());
  EXPECT_THAT(FestraEngine::aiList, testing::ElementsAre(slime));
  FestraEngine::aiList.clear();
}

TEST_F(ZakuTest, HerSpecialSetsFoesNearHerAlightAndTheBurnTicksUntilItDiesDown) {
  const EntityID burn("00000000-0000-0000-0003-000000000001");
  KeepOnly(slime);
  KeepOnly(akari, "akari_dawnbreaker");
  akari->ControlFeeder()->SetCurrentFrameInput(SkillInput::SP);
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(slime->GetModifier(burn)); }, 3));
  const Handle<Modifier> flames = slime->GetModifier(burn);
  EXPECT_EQ(running->projectileMgr->FlyingCount(), 1);

  // By hand, the wave that flies from her: 1.5 of her atk as physical against res_physic 20, 150 * 200 / 220 =
  // 136.4, and as much as magic against res_magic 0, 150: 286 in all. The seed's first roll, 0.65, is no critical.
  MersenneTwister twin(kSeed);
  ASSERT_GE(static_cast<double>(twin.NextUInt32(0, 65536)) / 65536, 0.1);
  ASSERT_TRUE(test::StepUntil([&] { return Hp(slime) < Fix64(450); }, 1));
  EXPECT_EQ(Hp(slime), Fix64(450 - 286));
  EXPECT_EQ(flames->stackCount(), Fix64::One);
  EXPECT_EQ(flames->casterZaku, akari);
  EXPECT_FALSE(akari->GetModifier(burn));
  EXPECT_THAT(slime->GetWillShowModifiers(), testing::ElementsAre(flames, nullptr, nullptr));

  // By hand: each second, 0.1 of her atk 100 per stack as magic, against the slime's res_magic 0: 10. Four seconds
  // of burning tick three times, the first a second after it caught.
  ASSERT_TRUE(test::StepUntil([&] { return !slime->GetModifier(burn); }, 5));
  EXPECT_EQ(Hp(slime), Fix64(450 - 286 - 30));
  EXPECT_EQ(running->projectileMgr->FlyingCount(), 0);
  EXPECT_EQ(flames->RefCount(), 0);
  EXPECT_FALSE(flames->isActive);
}

TEST_F(ZakuTest, ASpecialThatCutsInStartsOnceForItsGesture) {
  // Its gesture stays in the buffer until the move begins; a cut-in must not take it again and start itself anew.
  KeepOnly(slime);
  KeepOnly(akari, "akari_dawnbreaker");
  int starts = 0;
  akari->AddListener(MoveEventType::OnMoveStart, [&](const FestraContext&) { ++starts; });
  akari->ControlFeeder()->SetCurrentFrameInput(SkillInput::SP);
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(akari->currentMove); }, 1));
  ASSERT_TRUE(test::StepUntil([&] { return !akari->currentMove; }, 3));
  EXPECT_EQ(starts, 1);
}

TEST_F(ZakuTest, FoxfireSetsTheNearestFoesAlightAndLeavesTheFarthestAlone) {
  const EntityID burn("00000000-0000-0000-0003-000000000001");
  const Handle<Zaku> shion = Spawn(kShion, Unit(20061, 1, 1), -2, CampEnum::Left);
  const Handle<Zaku> second = Spawn(kMossSlime, Unit(1001, 1, 0), 3, CampEnum::Right);
  const Handle<Zaku> farthest = Spawn(kMossSlime, Unit(1001, 1, 0), 6, CampEnum::Right);
  test::StepFrames();
  for (const Handle<Zaku>& zaku : {slime, second, farthest, akari}) KeepOnly(zaku);
  KeepOnly(shion, "shion_foxfire_2");
  shion->ControlFeeder()->SetCurrentFrameInput(SkillInput::D2);

  // By hand: 1.2 of her atk 162 in magic, which the slimes do not resist at all, is 194.4, rounded to 194; a critical
  // strike is half as much again, 291.
  EXPECT_EQ(shion->unit()->Lookup("atk"), Fix64(162));
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(second->GetModifier(burn)); }, 2));
  for (const Handle<Zaku>& struck : {slime, second}) {
    const Fix64 taken = Fix64(450) - Hp(struck);
    EXPECT_TRUE(taken == Fix64(194) || taken == Fix64(291)) << taken.ToFloat();
    EXPECT_TRUE(struck->GetModifier(burn));
  }
  EXPECT_EQ(Hp(farthest), Fix64(450));
  EXPECT_FALSE(farthest->GetModifier(burn));
}

TEST_F(ZakuTest, SoothingLightMendsTheWeakestOfHerTeamAndNoOneElse) {
  const Handle<Zaku> mio = Spawn(kMio, Unit(20031, 1, 1), -2, CampEnum::Left);
  test::StepFrames();
  KeepOnly(slime);
  KeepOnly(akari);
  KeepOnly(mio, "mio_soothing_light_1");
  akari->unit()->hp.SetWithContext(ZionContext::Empty, Fix64(500));  // half of her 1000
  mio->unit()->hp.SetWithContext(ZionContext::Empty, Fix64(700));    // most of her 820
  mio->ControlFeeder()->SetCurrentFrameInput(SkillInput::D1);

  // By hand: 1.5 of Mio's atk 80, at skill level 0 (no card, so no growth), is a heal of 120, which cannot miss.
  ASSERT_TRUE(test::StepUntil([&] { return Hp(akari) > Fix64(500); }, 2));
  EXPECT_EQ(Hp(akari), Fix64(620));
  EXPECT_EQ(Hp(mio), Fix64(700));
  EXPECT_EQ(Hp(slime), Fix64(450));  // a foe is never mended
}

TEST_F(ZakuTest, SpringRainHealsTheTeamToItsMaximumAndItsShieldTakesTheBlows) {
  const EntityID shield("00000000-0000-0000-0003-000000000003");
  const Handle<Zaku> mio = Spawn(kMio, Unit(20031, 1, 1), -2, CampEnum::Left);
  test::StepFrames();
  const std::vector<Handle<MoveInfo>> slimesMoves = slime->MoveSet()->moves;
  KeepOnly(slime);
  KeepOnly(akari);
  KeepOnly(mio, "mio_spring_rain");
  akari->unit()->hp.SetWithContext(ZionContext::Empty, Fix64(800));
  mio->unit()->hp.SetWithContext(ZionContext::Empty, Fix64(780));
  mio->ControlFeeder()->SetCurrentFrameInput(SkillInput::SP);

  // By hand: 1.2 of her atk 80 heals 96, once, but no one rises above her maximum; the shield holds twice it, 160.
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(akari->GetModifier(shield)); }, 2));
  EXPECT_EQ(Hp(akari), Fix64(896));
  EXPECT_EQ(Hp(mio), Fix64(820));
  const Handle<Modifier> ward = akari->GetModifier(shield);
  EXPECT_EQ(ward->ShieldMax(), Fix64(160));
  EXPECT_EQ(ward->ShieldValue(), Fix64(160));
  ASSERT_TRUE(mio->GetModifier(shield));
  EXPECT_FALSE(slime->GetModifier(shield));
  // The shields are gathered into the unit's own list, which scripts reach by its name.
  const std::vector<Handle<Modifier>>& shields = akari->unit()->GetShieldModifiers();
  EXPECT_THAT(shields, testing::ElementsAre(ward));
  EXPECT_TRUE(engine::ClassOf<Unit>().FindField("_shieldModifiers"));
  EXPECT_EQ(&akari->unit()->GetShieldModifiers(), &shields);

  // The slime bites Akari, the two heroines held where they stand: its atk 50 against her res_physic 50 is
  // 50 * 200 / 250 = 40, all of it on the shield.
  for (const auto& [heroine, x] : {std::pair{akari, 0.0f}, std::pair{mio, -3.0f}}) {
    heroine->GetTransform()->SetPosition({x, 0, 0});
    heroine->currentSubState = SubStates::Stunned;
    heroine->stunTime = 10;
  }
  slime->MoveSet()->moves = slimesMoves;
  KeepOnly(slime, "moss_slime_bite");
  ASSERT_TRUE(test::StepUntil([&] { return ward->ShieldValue() < Fix64(160); }, 6));
  EXPECT_EQ(ward->ShieldValue(), Fix64(120));
  EXPECT_EQ(Hp(akari), Fix64(896));
  EXPECT_EQ(akari->GetModifier(shield), ward);
  test::StepSeconds(8);  // it runs out, however much is left
  EXPECT_FALSE(akari->GetModifier(shield));
}

TEST_F(ZakuTest, AMovesLastingParticleShowsWhileTheActorIsActiveAndPlaysItsClip) {
  KeepOnly(slime);
  KeepOnly(akari, "akari_dawnbreaker");
  akari->ControlFeeder()->SetCurrentFrameInput(SkillInput::SP);
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(akari->currentMove); }, 1));
  const std::string clip = akari->currentMove->CachedName();
  EXPECT_TRUE(akari->KeepsMoveParticle(clip));
  EXPECT_FALSE(akari->KeepsMoveParticle(clip + "_other"));
  akari->GetGameObject()->SetActive(false);
  EXPECT_FALSE(akari->KeepsMoveParticle(clip));
}

TEST_F(ZakuTest, ABasicMovesLastingParticleShowsWhileTheFigureDoes) {
  const Handle<MoveSet> moves = akari->MoveSet();
  ASSERT_EQ(akari->currentBasicMove, BasicMoveReference::Idle);
  EXPECT_TRUE(moves->KeepsBasicMoveParticle(BasicMoveReference::Idle));
  EXPECT_FALSE(moves->KeepsBasicMoveParticle(BasicMoveReference::Walk));
  moves->GetGameObject()->SetActive(false);
  EXPECT_TRUE(akari->GetGameObject()->IsActiveInHierarchy());
  EXPECT_FALSE(moves->KeepsBasicMoveParticle(BasicMoveReference::Idle)) << "the figure is hidden";
}

TEST_F(ZakuTest, PilotedActorsWalkTogetherUntilTheyAreInReachAndThenFight) {
  slime->GetTransform()->SetPosition({8, 0, 0});
  ASSERT_TRUE(test::StepUntil([&] { return Hp(slime) < Fix64(450); }, 5));
  const float gap = slime->GetTransform()->Position().x - akari->GetTransform()->Position().x;
  EXPECT_GT(akari->GetTransform()->Position().x, 1);  // she walked up
  EXPECT_LT(slime->GetTransform()->Position().x, 8);  // and so did the slime
  EXPECT_LT(gap, 2);
  EXPECT_FALSE(akari->Physics()->IsControledMoving());  // in reach, she stands and strikes
}

// The fronts and the zone are the engine's class-wide state, and hold a step back whether or not an engine runs.
TEST_F(ZakuTest, AStepIsHeldAtTheFrontsAndTheZoneAlsoWhileNoEngineRuns) {
  FestraEngine::gameEngineBehaviour = nullptr;  // the fixture's engine only lends its managers
  slime->GetTransform()->SetPosition({3, 0, 0});
  FestraEngine::UpdateFrontLineWith(*slime);
  FestraEngine::SetCameraZone(-0.5f, 50);
  const Rect box = akari->GetHitBoxScript()->GetBoundingBox();
  const Vector3 forward = FestraEngine::CheckMotion(*akari, {100, 0, 0});
  const Vector3 back = FestraEngine::CheckMotion(*akari, {-100, 0, 0});
  const bool reachesBoundary = FestraEngine::CheckReachBoundary(*akari, -1);
  FestraEngine::ClearCameraZone();
  EXPECT_FLOAT_EQ(forward.x, FestraEngine::RightFrontLine - box.Max().x);
  EXPECT_FLOAT_EQ(back.x, -0.5f - box.Min().x);
  EXPECT_TRUE(reachesBoundary);
}

TEST_F(ZakuTest, ListsTheClipsOfABasicMoveOnceEachInTheOrderTheyComeAndKeepsATableForScripts) {
  std::vector<std::string> names{"run"};
  const BasicMoveInfo& idle = akari->MoveSet()->basicMoves->idle;
  Zaku::ApplyAnimations(names, idle);
  Zaku::ApplyAnimations(names, idle);
  ASSERT_TRUE(idle.clip1);
  EXPECT_THAT(names, testing::ElementsAre("run", std::string(idle.clip1->ClipName())));
  EXPECT_FALSE(akari->luaExtend);
}

TEST_F(ZakuTest, ABasicMovePlaysTheClipThatAQuotedNameGives) {
  const Handle<MoveSet> moves = akari->MoveSet();
  ASSERT_TRUE(moves->AnimationExists("walk"));
  moves->PlayBasicMove(moves->basicMoves->idle, "walk");
  EXPECT_TRUE(moves->IsAnimationPlaying("walk"));
  moves->PlayBasicMove(moves->basicMoves->idle, "idle", 0.0f);
  EXPECT_TRUE(moves->IsAnimationPlaying("idle"));
}

TEST_F(ZakuTest, AListenersEntryStaysInTheTableOnceItIsRemoved) {
  EXPECT_FALSE(akari->OnListenerRemoving(MoveEventType::OnKill));
  int calls = 0;
  const Action<const FestraContext&> listener = [&](const FestraContext&) { ++calls; };
  akari->AddListener(MoveEventType::OnKill, listener);
  akari->RemoveListener(MoveEventType::OnKill, listener);
  akari->Broadcast(MoveEventType::OnKill, FestraContext());
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(akari->OnListenerRemoving(MoveEventType::OnKill));
}

TEST_F(ZakuTest, AContextGivesALivingActorsOwnUnitEvenWhenItHasNoneYet) {
  // An actor on show, before its unit is loaded: the record set on the context is not taken for hers.
  const Handle<Zaku> onShow = GameObject::Create("on show")->AddComponent<Zaku>();
  FestraContext context;
  context.SetCaster(onShow);
  context.SetCasterUnit(akari->unit());
  context.SetReceiver(onShow);
  context.SetReceiverUnit(slime->unit());
  EXPECT_EQ(context.CasterUnit(), nullptr);
  EXPECT_EQ(context.ReceiverUnit(), nullptr);

  context.SetCaster(akari);
  context.SetReceiver(nullptr);
  EXPECT_EQ(context.CasterUnit(), akari->unit());
  EXPECT_EQ(context.ReceiverUnit(), slime->unit());
}

TEST_F(ZakuTest, APlannedActionRunsByTheActorsOwnClock) {
  int runs = 0;
  akari->Plan(0.5f, [&] { ++runs; });
  akari->CreateRelativeLocalTimeScale(0.5f, 10);
  test::StepSeconds(0.6);
  EXPECT_EQ(runs, 0);  // at half speed her clock has gone only 0.3 s
  test::StepSeconds(0.5);
  EXPECT_EQ(runs, 1);
}

TEST_F(ZakuTest, AScriptCanHoldTheFigureStillOrSlowAndLetItGoAgain) {
  const Handle<MoveSet> moves = akari->MoveSet();
  const float own = moves->GetAnimationSpeed();
  akari->PausePlayAnimation(true, -2);
  EXPECT_EQ(moves->GetAnimationSpeed(), 0);
  akari->PausePlayAnimation(true, 0.5f);
  EXPECT_EQ(moves->GetAnimationSpeed(), 0.5f);
  akari->PausePlayAnimation(false);
  EXPECT_EQ(moves->GetAnimationSpeed(), own);

  // A stand-in figure keeps playing.
  slime->isDummy = true;
  slime->PausePlayAnimation(true);
  EXPECT_EQ(slime->MoveSet()->GetAnimationSpeed(), own);
}

// A new pace is taken unless it equals the last one but for rounding, in the engine's own measure of that.
TEST_F(ZakuTest, TheWalkingPaceChangesForAnythingButARoundingOfTheLastOne) {
  const Handle<MoveSet> moves = akari->MoveSet();
  moves->SetWalkRunAnimationSpeed(0.5f);
  moves->SetWalkRunAnimationSpeed(0.5f + 1e-7f);
  EXPECT_EQ(moves->locomotion_speed_multiplier, 0.5f);
  moves->SetWalkRunAnimationSpeed(0.5f + 6e-7f);
  EXPECT_EQ(moves->locomotion_speed_multiplier, 0.5f + 6e-7f);
  moves->SetMoveAnimationSpeed(0.5f);
  moves->SetMoveAnimationSpeed(0.5f + 6e-7f);
  EXPECT_EQ(moves->move_speed_multiplier, 0.5f + 6e-7f);
}

TEST_F(ZakuTest, AFreezeDuringAQuickenedAttackLeavesHerClockAtFullSpeedAfterIt) {
  KeepOnly(slime);
  KeepOnly(akari, "akari_combo");
  // Quick enough that her basic attack must play faster than its clip.
  auto quickSword = std::make_shared<ModifierUnit>();
  quickSword->AddModAttr(ModifierAttr::Reserved::WEAPON_ATK_SPEED, Fix64(5));
  akari->unit()->AddModifier(quickSword);
  ASSERT_TRUE(test::StepUntil([&] { return akari->currentMove && akari->currentMove->isAnimSpeedScaled; }, 3));
  const float quickened = akari->currentMove->animSpeedScale;
  EXPECT_GT(quickened, 1);
  EXPECT_FLOAT_EQ(akari->GetClock()->LocalTimeScale(), quickened);

  // A hit freeze comes and goes while the attack runs, and the attack ends during the freeze.
  akari->CreateRelativeLocalTimeScale(0.1f, 0.05f);
  EXPECT_FLOAT_EQ(akari->GetClock()->LocalTimeScale(), quickened * 0.1f);
  akari->ForceKillCurrentMove();
  EXPECT_FLOAT_EQ(akari->GetClock()->LocalTimeScale(), 0.1f);
  KeepOnly(akari);
  test::StepSeconds(0.2);
  EXPECT_FLOAT_EQ(akari->GetClock()->LocalTimeScale(), 1);
}

TEST_F(ZakuTest, AMoveThatCannotBePreparedIsPassedOverSilentlyAndTheMovesAfterItStillAre) {
  const Handle<CharacterConfig> yuna = resources->LoadCharacter(kYuna, nullptr);
  std::vector<Handle<MoveInfo>>& moves = yuna->moveSets.at(0).attackMoves;
  const std::vector<Handle<MoveInfo>> authored = moves;
  // A move whose GUID the numeric tables do not know.
  const engine::Owned<MoveInfo> unknown = engine::MakeOwned<MoveInfo>();
  unknown->entityID = EntityID("00000000-0000-0000-0004-000000999999");
  unknown->moveName = "unknown";
  moves.insert(moves.begin(), unknown.get());
  Spawn(kYuna, Unit(20021, 1, 1), -2, CampEnum::Left);
  moves = authored;
  EXPECT_FALSE(unknown->GetMoveZion());
  for (const Handle<MoveInfo>& move : authored) EXPECT_TRUE(move->GetMoveZion()) << move->moveName;
}

TEST_F(ZakuTest, AStunThatAFreezeHasSpentIsReleased) {
  KeepOnly(slime);
  slime->currentSubState = SubStates::Stunned;
  slime->stunTime = -0.01f;
  test::StepFrames(2);
  EXPECT_NE(slime->currentSubState, SubStates::Stunned);
  EXPECT_EQ(slime->stunTime, 0);
}

// A heroine of the other side, as an arena's, counts against the heroines' budget.
TEST_F(ZakuTest, AHeroineCountsTheHitParticlesOfTheHeroListAndAMonsterThoseOfTheEnemyList) {
  FestraEngine::heroList.push_back(akari);
  for (int i = 0; i < 2; ++i) {
    akari->StartRoutine(akari->WaitToDestoryParticle(GameObject::Create("spark"), 0.1f));
  }
  const int monsterCounts = slime->TeamHitParticleCount();
  slime->isHero = true;
  const int heroineCounts = slime->TeamHitParticleCount();
  FestraEngine::heroList.clear();
  EXPECT_EQ(monsterCounts, 0);
  EXPECT_EQ(heroineCounts, 2);
}

TEST_F(ZakuTest, HitParticlesCountAgainstTheActorsBudgetWhileTheyShow) {
  for (int i = 0; i < 5; ++i) {
    akari->StartRoutine(akari->WaitToDestoryParticle(GameObject::Create("spark"), 0.1f));
  }
  EXPECT_EQ(akari->HitParticleCount(), 5);
  EXPECT_TRUE(akari->HitParticleCountMax());  // five for one heroine
  test::StepSeconds(0.2);
  EXPECT_EQ(akari->HitParticleCount(), 0);
  EXPECT_FALSE(akari->HitParticleCountMax());

  const float width = akari->GetHalfWidth();
  EXPECT_GT(width, 0);
  EXPECT_EQ(akari->GetHalfWidth(), width);  // measured once
  EXPECT_GT(akari->GetHeadPosition().y, akari->RealPosition().y);
}

// A hit particle sounds the cues of the effect group it carries, and not those of a group further down it.
TEST_F(ZakuTest, AHitParticleSoundsOnlyTheCuesOfItsOwnEffectGroup) {
  const auto heard = [this](std::string_view particle) {
    const std::string group = R"({"EffectGroup": {"sfxs": [{"Sheet": "Battle", "Name": "defeat", "Delay": 0.01}]}})";
    const std::string tree = particle == "own" ? R"({"components": )" + group + "}"
                                               : R"({"children": [{"name": "glow", "components": )" + group + "}]}";
    const auto source = engine::Template::Load(particle, engine::Json::Parse(tree));
    HitParticleEffectOptions option;
    option.hitParticle = source.get();
    akari->PlayHitParticle(option, *slime, Vector3(1, 0, 0));
    test::StepSeconds(0.1);
    const auto sources = SoundManager::Instance()->GetGameObject()->GetComponents<engine::AudioSource>();
    return std::ranges::any_of(sources, [](const auto& source) { return source->CueName() == "defeat"; });
  };
  EXPECT_FALSE(heard("nested"));
  EXPECT_TRUE(heard("own"));
}

TEST_F(ZakuTest, SkillInputsRaiseTheirOwnEventsAndTheGeneralOne) {
  std::vector<MoveEventType> heard;
  for (MoveEventType type : {MoveEventType::OnSelfD2, MoveEventType::OnSelfD, MoveEventType::OnSelfSp,
                             MoveEventType::OnTeamateSp, MoveEventType::OnTeamateD}) {
    akari->AddListener(type, [&heard, type](const FestraContext&) { heard.push_back(type); });
  }
  akari->BroadCastSelfD(SkillInput::D2);
  akari->BroadCastSelfD(SkillInput::SP);
  akari->BroadCastTeamateD(slime, SkillInput::SP);
  akari->BroadCastSelfD(SkillInput::None);
  EXPECT_THAT(heard, testing::ElementsAre(MoveEventType::OnSelfD2, MoveEventType::OnSelfD, MoveEventType::OnSelfSp,
                                          MoveEventType::OnTeamateSp, MoveEventType::OnTeamateD));
}

// A pilot walks along the actor's own right axis, turned with it.
TEST_F(ZakuTest, APilotWalksAlongTheActorsOwnFacing) {
  akari->GetTransform()->SetLocalEulerAngles({0, 180, 0});
  akari->pilot->StartMove(1, 1);
  EXPECT_NEAR(akari->direction.x, -1, 1e-5);
  slime->pilot->StartMove(1, -1);  // the slime faces left, and steps back to the right
  EXPECT_NEAR(slime->direction.x, 1, 1e-5);
}

// Evasion and critical hit are counted once the strike is reckoned, before the evasion's reactions run: a reaction that
// marks the hit critical brings no critical hit's events.
TEST_F(ZakuTest, AStrikesEvasionAndCriticalAreCountedBeforeTheirReactionsRun) {
  const Handle<Zaku> shion = Spawn(kShion, Unit(20061, 1, 1), -2, CampEnum::Left);
  test::StepFrames();
  const MoveActionDamage* authored = nullptr;
  for (const Handle<MoveInfo>& move : shion->MoveSet()->moves) {
    for (const std::shared_ptr<MoveEvent>& event : move->moveEvents) {
      if (!authored && !event->nonRecursionActions.damages.empty()) authored = &event->nonRecursionActions.damages[0];
    }
  }
  ASSERT_TRUE(authored);
  MoveActionDamage damage = *authored;
  damage.blockDamageEvent = false;
  damage.chooseOption = ChooseOption();
  damage.chooseOption.targetType = MoveActionTargetType::HitReceiver;
  damage.chooseOption.OnAfterLoad();
  const Flags256 critical = Zion::HitTagSystem().Convert(TagSystem::ReservedTag::CRITICAL);
  shion->casterTags.Union(Zion::HitTagSystem().Convert(TagSystem::ReservedTag::MISS));
  int evaded = 0;
  int criticals = 0;
  bool reckonedCritical = false;
  shion->AddListener(MoveEventType::OnEvaded, [&](const FestraContext& ctx) {
    ++evaded;
    const auto hd = std::dynamic_pointer_cast<HitDamage>(ctx.GetHitDamage());
    reckonedCritical = Flags256::Compare(hd->currentHitTags, critical) >= 1;
    hd->currentHitTags.Union(critical);
  });
  shion->AddListener(MoveEventType::OnCritical, [&](const FestraContext&) { ++criticals; });
  FestraContext objs;
  objs.SetCaster(shion);
  objs.SetReceiver(slime);
  NonRecursionActions set;
  damage.Act(*shion, nullptr, set, objs);
  ASSERT_EQ(evaded, 1);
  ASSERT_FALSE(reckonedCritical);
  EXPECT_EQ(criticals, 0);
}

TEST(ZakuPieces, StatisticsAndOrderingFollowTheBattlesRules) {
  const Handle<Zaku> zaku = GameObject::Create("actor")->AddComponent<Zaku>();
  EXPECT_EQ(zaku->mirror, 0) << "no side until the engine puts it into one";
  zaku->AddCombosStatstic(4, SkillInput::D1);
  zaku->AddCombosStatstic(0, SkillInput::D2);
  zaku->AddCombosStatstic(2, SkillInput::SP);
  zaku->AddCombosStatstic(2, SkillInput::D2);
  EXPECT_THAT(zaku->CombosStatstic(), testing::ElementsAre(0, 1, 0, 1));
  EXPECT_EQ(zaku->GetEntityIndex(false), -1);
  const int index = zaku->GetEntityIndex(true);
  EXPECT_EQ(zaku->GetEntityIndex(true), index);

  using List = std::vector<const char*>;
  for (auto [before, after] : {std::pair<List, List>{{nullptr, "B", "C"}, {"C", "B", nullptr}},
                               {{nullptr, "B", nullptr}, {nullptr, "B", nullptr}},
                               {{"A", nullptr, "C"}, {"A", "C", nullptr}},
                               {{nullptr, nullptr, "C"}, {"C", nullptr, nullptr}}}) {
    Zaku::SortList_MoveNullLast(before);
    EXPECT_EQ(before, after);
  }
  zaku->mirror = -1;
  EXPECT_EQ(zaku->FlipOffset({1, 2, 3}), Vector3(-1, 2, 3));
  EXPECT_EQ(Zaku::rotateVectorToDirection({2, 1, 0}, {-3, 0, 0}), Vector3(-2, 1, 0));
}

}  // namespace
}  // namespace vorda
