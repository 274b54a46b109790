// The content records by themselves: their rules, without the sample content.
#include <gmock/gmock.h>

#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/content/hit.h"
#include "battle/content/hit_options.h"
#include "battle/content/move_info.h"
#include "battle/content/projectile_data.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/tag_system.h"
#include "battle/units/actions/modifier_actions.h"
#include "battle/units/actions/value_actions.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Options play in two passes. Each addible option whose words are all carried by the hit plays
// first, then one of the rest, the one sharing the most words with the hit. With words x and y, an
// addible y (2) plays before the plain x (1), which gives 2, 1.
TEST(HitOptions, PlayEveryFullAdditiveOptionAndThenTheBestMatch) {
  // The word "null" used in a case below is not among these tags, yet its option must still play
  // exactly once.
  const TagSystem tags({"critical", "miss", "shield", "immune_physic", "immune_magic", "invincible", "x", "y", "z"});
  const auto option = [](std::vector<std::string> words, int Vibrato, bool addible = false) {
    HitShakeOptions shake;
    shake.tags = std::move(words);
    shake.Vibrato = Vibrato;
    shake.addible = addible;
    return shake;
  };
  struct Case {
    std::vector<HitShakeOptions> options;
    std::vector<std::string> hit;
    std::vector<int> played;
  };
  const Case cases[] = {
      {{option({"x"}, 1), option({"x", "y"}, 2), option({"z"}, 3)}, {"x", "y"}, {2}},
      {{option({"x"}, 1), option({"x", "y"}, 2), option({"z"}, 3)}, {"z"}, {3}},
      {{option({"x"}, 1), option({"y"}, 2)}, {"z"}, {1}},  // A tie, or no match: the earlier.
      {{option({"x"}, 1), option({"y"}, 2, true)}, {"x", "y"}, {2, 1}},
      {{option({"x", "y"}, 1, true), option({"z"}, 2)}, {"x"}, {1}},  // Carried in part, it competes.
      {{option({"null"}, 1, true)}, {"z"}, {1}},
      {{}, {"x"}, {}},
  };
  // The cases are const while filling and playing take mutable options, so each case works on its
  // own copy.
  for (const Case& c : cases) {
    HitOptions options;
    options.hitShakeEffects = c.options;
    // The options are written with words but matched by flags, so the flags have to be filled from
    // the same tag system that converts the hit's words.
    HitOptions::FillFlags(tags, options.hitShakeEffects);
    std::vector<int> played;
    options.PlayerProperShake(tags.Convert(c.hit), [&](HitShakeOptions& shake) { played.push_back(shake.Vibrato); });
    EXPECT_EQ(played, c.played) << testing::PrintToString(c.hit);
  }
  // PlayWith must hand over the option itself, not a copy, so that an action can reach the derived
  // record through the base reference.
  HitShakeOptions shake;
  const TaggedOptions* handed = nullptr;
  shake.PlayWith([&](TaggedOptions& option) { handed = &option; });
  EXPECT_EQ(handed, &shake);
}

// An event's own hits come first, in list order, followed by the hits of the modifiers it applies.
// The walk goes through modifiers recursively, so it has to stop at one it has already entered, or
// the self-applying modifier here would never end.
TEST(MoveInfo, WalksTheHitsOfAnEventAndOfTheModifierItAppliesInTheirOrder) {
  const auto hit = [] { return std::make_shared<Hit>(); };
  const auto eventHitting = [&](std::vector<std::shared_ptr<Hit>> hits) {
    auto event = std::make_shared<MoveEvent>();
    for (std::shared_ptr<Hit>& struck : hits) event->nonRecursionActions.hits.emplace_back().hit = std::move(struck);
    return event;
  };
  // The test owns the modifier, while the actions below get only a raw pointer to it, so it has to
  // live as long as both events are walked.
  const engine::Owned<Modifier> modifier = engine::MakeOwned<Modifier>();
  const std::shared_ptr<Hit> modifiers = hit();
  modifier->moveEvents.push_back(eventHitting({modifiers}));
  // A modifier that applies itself is walked once.
  modifier->moveEvents[0]->nonRecursionActions.applyModifiers.emplace_back().modifier = modifier.get();
  const std::shared_ptr<Hit> first = hit();
  const std::shared_ptr<Hit> second = hit();
  const std::shared_ptr<MoveEvent> event = eventHitting({first, second});
  event->nonRecursionActions.applyModifiers.emplace_back().modifier = modifier.get();

  std::vector<std::shared_ptr<Hit>> walked;
  const MoveInfo::HitAction note = [&](const std::shared_ptr<Hit>& visited) { walked.push_back(visited); };
  MoveInfo::TraversHits(*event, note);
  EXPECT_THAT(walked, testing::ElementsAre(first, second, modifiers));
  walked.clear();
  // Starting from the modifier instead of an event must give the same protection: its event
  // applies the modifier again, but the hit is still noted once.
  MoveInfo::TraversHits(*modifier, note);
  EXPECT_THAT(walked, testing::ElementsAre(modifiers));
}

// Loading turns the numeric cooldown into the text cooldownV2, which is what a cooldown is then
// started from. The number 2.5 becomes "2.5".
TEST(MoveAI, CoolsDownToZeroAndKeepsTheCooldownOfOlderContent) {
  MoveAI ai;
  ai.cooldown = 2.5f;
  ai.OnAfterLoad();
  EXPECT_EQ(ai.cooldownV2, "2.5");
  // The number is not carried over when it is negative, so "0" stays, nor when the text already
  // holds another value: "4" wins over 3.
  for (auto [cooldown, text, expected] : {std::tuple{-1.0f, "0", "0"}, std::tuple{3.0f, "4", "4"}}) {
    MoveAI other;
    other.cooldown = cooldown;
    other.cooldownV2 = text;
    other.OnAfterLoad();
    EXPECT_EQ(other.cooldownV2, expected);
  }

  // Starting the cooldown sets the timer to 2.5. The first tick of 2 leaves 0.5, so the move is
  // not ready; the second would reach -1.5 but stops at 0. IsCoolDown is true once the timer has
  // run out, not while it runs.
  ai.CD({});
  EXPECT_FLOAT_EQ(ai.CooldownTimer(), 2.5f);
  ai.Tick(2);
  EXPECT_FALSE(ai.IsCoolDown());
  ai.Tick(2);
  EXPECT_EQ(ai.CooldownTimer(), 0);
  EXPECT_TRUE(ai.IsCoolDown());
}

// The count passed in equals the required 3, so just the comparisons that admit equality hold. A
// value outside the enumeration, such as 7, makes the check fail instead of passing or throwing.
TEST(RequireModifier, ComparesTheStack) {
  using C = RequireModifier::ECompare;
  for (auto [compare, expected] :
       {std::pair{C::Equal, true}, std::pair{C::Greater, false}, std::pair{C::GreaterOrEqual, true},
        std::pair{C::Less, false}, std::pair{C::LessOrEqual, true}, std::pair{C{7}, false}}) {
    EXPECT_EQ((RequireModifier{.stackCount = 3, .ecompare = compare}.Check(3)), expected);
  }
}

// The callback gets each move with its field name. The expected list is exact, so a move added to
// the walk, or a change of order, has to be made here too.
TEST(BasicMoves, AreWalkedInTheOrderOfTheirFields) {
  BasicMoves moves;
  std::vector<std::string> names;
  moves.Travers([&](const std::string& name, BasicMoveInfo&) { names.push_back(name); });
  EXPECT_THAT(
      names, ElementsAre("idle", "walk", "run", "getHitNormally", "victory", "failure", "hardStun", "die", "backMove"));
}

// A linear projectile without any particle set still answers for a moment: the name is empty, but
// the respawn type already depends on the moment, Global in flight and Parent on grounding.
TEST(ProjectileData, GivesTheParticleOfEachMomentItHas) {
  const auto linear = engine::MakeOwned<LinearProjectileData>();
  EXPECT_TRUE(linear->DeleteOnHit && linear->NeedHit && !linear->DeleteOnGrounding);
  const PlayableProjectileParticle flight = linear->GetPPP(ProjectileParticleType::Constant);
  EXPECT_EQ(flight.name, "");
  EXPECT_EQ(flight.respawnType, ParticleInfo::RespawnType::Global);
  EXPECT_EQ(linear->GetPPP(ProjectileParticleType::OnGrounding).respawnType, ParticleInfo::RespawnType::Parent);

  const auto tracking = engine::MakeOwned<TrackingProjectileData>();
  // A tracking projectile throws for the end instead of returning an empty particle, so callers
  // have to know which moments a kind of projectile has.
  EXPECT_THROW(tracking->GetPPP(ProjectileParticleType::OnEnd), std::logic_error);
  // Content can give a tracking projectile no particle for an end or a grounding that it does not have.
  for (const char* slot : {"OnEndParticle", "OnGroundingParticleRespawnType"}) {
    // The linear class is looked up as well, which proves that the slot names are spelled
    // correctly; a misspelt name would also be missing from the tracking class.
    EXPECT_NE(engine::GetClass("LinearProjectileData").FindField(slot), nullptr) << slot;
    EXPECT_EQ(engine::GetClass("TrackingProjectileData").FindField(slot), nullptr) << slot;
  }
  EXPECT_EQ(ProjectileEffectGroup().condition, "0");
}

// The speed is an expression in t, and the test loads again after each change of the text, before
// evaluating. The default gives 1 at time 7, and "t*2" gives 3 at time 1.5.
TEST(TrackingMotion, EvaluatesItsSpeedAtATime) {
  TrackingMotion motion;
  motion.OnAfterLoad();
  EXPECT_EQ(motion.EvalSpeed(7), 1);
  motion.speed = "t*2";
  motion.OnAfterLoad();
  EXPECT_EQ(motion.EvalSpeed(1.5f), 3);
  motion.speed = "u*2";
  motion.OnAfterLoad();
  // Loading accepts the unknown name u without complaint; the error appears only when the speed is
  // evaluated.
  EXPECT_THROW(motion.EvalSpeed(1), std::invalid_argument);
}

// Scripts find methods by name through reflection, so this checks that the hooks are registered,
// not what they do. A hook left out of the registration would compile and fail only here or in a
// script.
TEST(ContentRecords, ScriptsReachTheHooksAroundSavingAndLoading) {
  for (const char* record : {"TrackingMotion", "ProjectileEffectGroup", "MoveSetData", "MoveAI", "PlayerConditions",
                             "ParticleInfo", "HitOptions", "ReversibleCases"}) {
    for (const char* hook : {"OnBeforeSerialize", "OnAfterLoad"}) {
      EXPECT_FALSE(engine::GetClass(record).FindMethods(hook).methods.empty()) << record << " " << hook;
    }
  }
}

TEST(ContentRecords, ScriptsCopyMoveEventsAndActionsAndSeeTheirAuthoringFields) {
  for (const char* record : {"MoveEvent", "NonRecursionActions", "MoveActionDamage", "MoveActionApplyModifier",
                             "MoveActionKillCurrentMove", "MoveActionBattleLine"}) {
    EXPECT_FALSE(engine::GetClass(record).FindMethods("Clone").methods.empty()) << record;
  }
  for (const char* record : {"MoveEvent", "MoveAction", "Modifier"}) {
    EXPECT_FALSE(engine::GetClass(record).FindMethods("OnBeforeSerialize").methods.empty()) << record;
  }
  EXPECT_NE(engine::GetClass("MoveEvent").FindField("moveEventFoldout"), nullptr);
  EXPECT_NE(engine::GetClass("NonRecursionActions").FindField("nextadd"), nullptr);
  EXPECT_NE(engine::GetClass("MoveAction").FindField("moveActionFoldout"), nullptr);

  MoveEvent event;
  event.delay = 0.5f;
  event.nonRecursionActions.damages.emplace_back();
  // Synchronized actions and the handler are callables attached at run time, so the clone must
  // drop them while it keeps the delay and the damage list.
  event.nonRecursionActions.synchronizedActions.push_back([] {});
  event.handler = [](const FestraContext&) {};
  const MoveEvent copy = event.Clone();
  EXPECT_FLOAT_EQ(copy.delay, 0.5f);
  EXPECT_EQ(copy.nonRecursionActions.damages.size(), 1u);
  EXPECT_TRUE(copy.nonRecursionActions.synchronizedActions.empty());
  EXPECT_FALSE(copy.handler);
}

// With two extra skeletons, index 3 is out of range whether or not the character's own skeleton
// takes index 0. The refused call must leave no skeleton data set.
TEST(CharacterConfig, RefusesASkeletonItLacks) {
  const auto character = engine::MakeOwned<CharacterConfig>();
  character->extraSkeletons.resize(2);
  EXPECT_THROW(character->InitSkeletonData(3, nullptr), std::out_of_range);
  EXPECT_EQ(character->GetSkeletonData(), nullptr);
}

TEST(CharacterContent, ClonesKeepTheAuthoredFieldsAndStartTheRunTimeOnesAnew) {
  const CharacterParticle particle{.attachPosition = AttachType::Shadow};
  EXPECT_EQ(particle.Clone().attachPosition, AttachType::Shadow);

  AITiming timing{.condition = "hp<5", .count = 3};
  // The value 7 stands for a run-time result. The clone keeps the condition's text but starts with
  // a value of 0.
  timing.e = ExpressionValue(7);
  const AITiming copy = timing.Clone();
  EXPECT_EQ(copy.condition, "hp<5");
  EXPECT_EQ(copy.count, 3);
  EXPECT_EQ(copy.e.InstantValue(), Fix64(0));
}

TEST(MoveContent, ClonesKeepTheAuthoredFieldsAndStartTheRunTimeOnesAnew) {
  MoveAI ai;
  ai.weight = 4;
  ai.cooldownV2 = "3";
  ai.OnAfterLoad();
  ai.CD({});
  // The original is cooling down when it is copied, but the copy's timer is 0. The copy can start
  // its own cooldown of 3 without being loaded again.
  MoveAI aiCopy = ai.Clone();
  EXPECT_EQ(aiCopy.weight, 4);
  EXPECT_EQ(aiCopy.CooldownTimer(), 0);
  aiCopy.CD({});
  EXPECT_FLOAT_EQ(aiCopy.CooldownTimer(), 3);

  CameraMovement camera;
  camera.fieldOfView = 30;
  camera.casted = camera.over = true;
  const CameraMovement cameraCopy = camera.Clone();
  EXPECT_EQ(cameraCopy.fieldOfView, 30);
  EXPECT_FALSE(cameraCopy.casted || cameraCopy.over);

  MoveSetData moveSet;
  moveSet.combatStance = CombatStances::Stance5;
  moveSet.basicMoves.run.particleEffect.parameters = {"glow"};
  const MoveSetData moveSetCopy = moveSet.Clone();
  EXPECT_EQ(moveSetCopy.combatStance, CombatStances::Stance5);
  EXPECT_THAT(moveSetCopy.basicMoves.run.particleEffect.parameters, testing::ElementsAre("glow"));
  const std::vector<Any> names = VordaLua::DoString(R"(
    local info = vorda.ParticleInfo()
    info._prefabName = "spark"
    return info:Clone()._prefabName
  )");
  // Checked with ASSERT because the next line indexes the result, which would be out of bounds if
  // the script returned nothing.
  ASSERT_EQ(names.size(), 1u) << "scripts copy a particle record";
  EXPECT_EQ(names[0].As<std::string>(), "") << "a copy finds its template's name anew";

  // Two is not less than two, so the check fails as long as the clone keeps both the count and the
  // comparison.
  const RequireModifier require{.stackCount = 2, .ecompare = RequireModifier::ECompare::Less};
  EXPECT_FALSE(require.Clone().Check(2));
  EXPECT_FALSE(PossibleMoveStates{.moving = false}.Clone().moving);
  const InvincibleFrames frames{.invincible = false, .activeFramesEnd = 4};
  EXPECT_EQ(frames.Clone().activeFramesEnd, 4);
}

// The speed is a base of 5, times the scaling curve read at the path's length, times the speed
// curve read at the share of the path already covered. The first argument is the distance left and
// the second the whole length.
TEST(SkillBlockMovingCurveOptions, ReadsTheSpeedCurveAlongThePath) {
  SkillBlockMovingCurveOptions options;
  options.scalingCurve = AnimationCurve::Linear(0, 1, 10, 2);
  options.speedCurve = AnimationCurve::Linear(0, 1, 1, 3);
  // With all 10 left, the speed curve is read at 0 and gives 1. With 0 left it is read at 1 and
  // gives 3. The scaling is 2 both times, because the length stays 10.
  EXPECT_FLOAT_EQ(options.GetSpeed(10, 10), 5 * 2 * 1);
  EXPECT_FLOAT_EQ(options.GetSpeed(0, 10), 5 * 2 * 3);
}

}  // namespace
}  // namespace vorda
