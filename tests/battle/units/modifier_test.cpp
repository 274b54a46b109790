// Modifiers on actors: how a second application is treated, stacks, timers, states, and the choice of targets.
#include "battle/units/modifier.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/actors/zaku.h"
#include "battle/content/hit.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/move_event.h"
#include "battle/units/targetable.h"
#include "design/battle/unit_configs.h"
#include "engine/object/reflection.h"
#include "engine/object/serializer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/tables.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// gtest builds a new fixture for each test, but the engine state set up here sits in statics of
// FestraEngine, so SetUp fills it anew and TearDown takes it down again.
class ModifierTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartBundles();
    Zion::Init();
    env = FestraEngine::SeedCoreRecord(7);
    FestraEngine::CreateTargets();
    // A running engine that steps nothing: it only lends the modifiers its cache.
    running = GameObject::Create("engine")->AddComponent<FestraEngine>();
    running->isTest = false;
    // The static has to name this test's own engine, because GetModifier is called without any
    // engine to work on.
    FestraEngine::gameEngineBehaviour = running;
    running->CreateModifierCache();
    hero = Spawn(0, CampEnum::Left);
  }

  void TearDown() override {
    // Taken down in the reverse order of SetUp: the modifier cache ends while the core record
    // still exists.
    running->EndModifierCache();
    FestraEngine::CoreEnv.reset();
  }

  // Builds an actor at x on the field with its unit loaded and its camp set. The opposing camp
  // follows from the given one, so an actor spawned on the Right is a foe of the hero, and one on
  // the Left is a friend.
  Handle<Zaku> Spawn(float x, CampEnum camp, int cmid = 1001, int rank = 0) {
    const Handle<GameObject> object = GameObject::Create("actor");
    object->GetTransform()->SetPosition({x, 0, 0});
    const Handle<Zaku> zaku = object->AddComponent<Zaku>();
    zaku->LoadUnit(Unit(cmid, 1, rank), 1, true);
    zaku->targetable = object->AddComponent<Targetable>();
    zaku->targetable->SetCampData(camp, camp == CampEnum::Left ? CampEnum::Right : CampEnum::Left, camp);
    // Started only once the camps are set.
    zaku->targetable->GameStart();
    return zaku;
  }

  // Makes a definition, not an applied instance. The id comes from the attribute alone, so two
  // definitions with the same attribute share one identity. Multiple, for example, ends in 701,
  // which is the id the tag test puts in its table. A test that needs two distinct definitions of
  // one attribute must overwrite entityid.
  engine::Owned<Modifier> Define(ModifierAttribute attribute, int stackMax = 5) {
    auto modifier = engine::MakeOwned<Modifier>();
    modifier->SetName("buff");
    modifier->entityid = EntityID(fmt::format("00000000-0000-0000-0003-{:012}", 700 + static_cast<int>(attribute)));
    modifier->attribute = attribute;
    modifier->stackMax = stackMax;
    return modifier;
  }

  // Takes an instance for the definition from the cache and puts it on the hero, who is also
  // passed as the first argument. The duration goes on the instance before AddModifier, since a
  // repeated stackable application passes its duration on to the entry already there. The returned
  // instance is therefore not always the one in the hero's list.
  Handle<Modifier> Apply(Handle<Modifier> definition, float duration = 2) {
    const Handle<Modifier> instance = FestraEngine::GetModifier(definition);
    instance->duration = duration;
    hero->AddModifier(hero, nullptr, instance);
    return instance;
  }

  Handle<FestraCoreEnv> env;
  Handle<FestraEngine> running;
  // Stands at x = 0 on the Left; the range test measures its distances from there.
  Handle<Zaku> hero;
};

TEST_F(ModifierTest, ASecondApplicationReplacesStacksOrAddsBeside) {
  const auto single = Define(ModifierAttribute::Single);
  const Handle<Modifier> first = Apply(single);
  const Handle<Modifier> second = Apply(single);
  EXPECT_THAT(hero->modifierList(), ElementsAre(second));
  // The list held the only counted reference, so replacing the entry brings the count to zero, and
  // the next GetModifier for the same definition hands out the same object.
  EXPECT_EQ(first->RefCount(), 0);
  EXPECT_EQ(FestraEngine::GetModifier(single), first);  // pooled once released

  hero->RemoveAllModifiers();
  const auto stackable = Define(ModifierAttribute::Stackable, 2);
  const Handle<Modifier> stacked = Apply(stackable, 1);
  // Shortened by hand to look partly run down. The value of 3 expected below then shows that a new
  // application sets the duration afresh; adding to what was left would give more than 3.
  stacked->duration = 0.5f;
  Apply(stackable, 3);
  // The third application in all: the stack goes 1, 2, and then stays at 2 because stackMax is 2,
  // while the list keeps its single entry.
  Apply(stackable, 3);
  ASSERT_THAT(hero->modifierList(), ElementsAre(stacked));
  EXPECT_EQ(stacked->stackCount(), Fix64(2));  // held at its maximum
  EXPECT_EQ(stacked->duration, 3);
  EXPECT_EQ(hero->GetModifierStack("buff"), 2);

  hero->RemoveAllModifiers();
  const auto multiple = Define(ModifierAttribute::Multiple);
  Apply(multiple);
  Apply(multiple);
  EXPECT_EQ(hero->GetModifierCount("buff"), 2);
  // Entries and stacks are separate measures: two Multiple entries count as 2 but report no stack.
  EXPECT_EQ(hero->GetModifierStack("buff"), 0);
  // Removal by id takes both entries at once, not just the first match.
  hero->RemoveModifierNamesWhat(multiple->entityid);
  EXPECT_THAT(hero->modifierList(), testing::IsEmpty());
}

// Covers a list that shrinks by more than one entry during a single removal. With first, middle
// and last in the list, ending last at index 2 also removes first, so middle slides from index 1
// to index 0. The walk has to cope with the shorter list and still reach it.
TEST_F(ModifierTest, RemovingAllGoesOnBelowWhatAReactionTookAway) {
  const auto first = Define(ModifierAttribute::Multiple);
  const auto second = Define(ModifierAttribute::Single);
  const auto last = Define(ModifierAttribute::Multiple);
  // Define gives every Multiple the same id, so without this line last could not be told from
  // first by identity, and the reaction is meant to take only first.
  last->entityid = EntityID("00000000-0000-0000-0003-000000000799");
  auto onDestroy = std::make_shared<MoveEvent>();
  onDestroy->moveEventType = MoveEventType::OnDestroy;
  MoveActionRemoveModifier takeFirst;
  takeFirst.modifier = first;
  takeFirst.chooseOption.targetType = MoveActionTargetType::Self;
  onDestroy->nonRecursionActions.removeModifiers.push_back(takeFirst);
  // Added to the definition before Apply, so that the instance put on the hero carries the
  // reaction.
  last->moveEvents.push_back(onDestroy);
  Apply(first);
  const Handle<Modifier> middle = Apply(second);
  Apply(last);
  ASSERT_EQ(hero->modifierList().size(), 3u);

  hero->RemoveAllModifiers();  // the last one's end takes the first away, and the middle one is still to go
  EXPECT_THAT(hero->modifierList(), testing::IsEmpty());
  EXPECT_FALSE(middle->isActive);
}

TEST_F(ModifierTest, RemovingByTagTakesAllWhenMoreAreAskedAndNoneBelowOne) {
  // The row ties tag 9 to the id that Define gives a Multiple modifier. It has to be provided
  // before InitOrReset reads the table.
  test::ProvideRows("ModifierTag", "uuid,tag\n00000000-0000-0000-0003-000000000701,9\n");
  ModifierTagConfig::InitOrReset(true);
  const auto tagged = Define(ModifierAttribute::Multiple);
  Apply(tagged);
  Apply(tagged);
  hero->RemoveModifiersByTag(9, -1);  // every entry is drawn away, and the draws stop there
  EXPECT_EQ(hero->modifierList().size(), 2u);
  // Asking for more than there are is no error: 5 are asked for, 2 carry the tag, and both go.
  hero->RemoveModifiersByTag(9, 5);
  EXPECT_THAT(hero->modifierList(), testing::IsEmpty());
}

TEST_F(ModifierTest, StatesCombineAndTimersRunOnTheFixedStep) {
  const auto rooting = Define(ModifierAttribute::Multiple);
  rooting->states = {ModifierState::Rooted, ModifierState::Silented};
  rooting->thinkInterval = 0.5f;
  // The duration is no multiple of the 0.2 step, so the end does not hang on rounding: 0.1 is left
  // after three steps, and the fourth passes it.
  const Handle<Modifier> root = Apply(rooting, 0.7f);
  EXPECT_TRUE(hero->isRooted());
  EXPECT_TRUE(hero->isSilented());
  // A state the modifier does not list stays off.
  EXPECT_FALSE(hero->isHitEffectImmune());

  int thinks = 0;
  const auto thinking = std::make_shared<MoveEvent>();
  thinking->moveEventType = MoveEventType::OnIntervalThink;
  // Added to the applied instance only; the definition stays without it.
  root->moveEvents.push_back(thinking);
  hero->AddListener(MoveEventType::OnIntervalThink, [&](const FestraContext&) { ++thinks; });
  for (float expected : {0.3f, 0.1f}) {
    hero->ModifierDurationUpdate(0.2f);
    EXPECT_FLOAT_EQ(root->thinkIntervalCurrnet, expected);
  }
  // The counter goes from 0.1 to -0.1 and restarts at the full 0.5, not at 0.4, so the overshoot
  // is not carried into the next interval.
  hero->ModifierDurationUpdate(0.2f);  // -0.1 thinks, and counts from 0.5 again
  EXPECT_FLOAT_EQ(root->thinkIntervalCurrnet, 0.5f);
  hero->ModifierDurationUpdate(0.2f);  // 0.7 s have passed
  EXPECT_THAT(hero->modifierList(), testing::IsEmpty());
  // The state is gone together with the modifier that gave it; nothing has to clear it separately.
  EXPECT_FALSE(hero->isRooted());
}

TEST_F(ModifierTest, AStatusParticleShowsForAsLongAsItsModifierLasts) {
  const auto marked = Define(ModifierAttribute::Single);
  const auto glow = engine::MakeOwned<engine::Template>();
  marked->statusParticle.prefab = glow;
  marked->statusParticle.exprCondition = ExpressionValue(0);  // held back, so that no particle is made here
  const Handle<Modifier> instance = Apply(marked);
  // The test never sets loop on the definition; the instance has it by the time it is applied.
  EXPECT_TRUE(instance->statusParticle.loop);
}

TEST_F(ModifierTest, AConditionThatDoesNotCompileEndsTheCompilingWithoutAWord) {
  const test::WarningLog log(engine::LogLevel::Error);
  const auto broken = Define(ModifierAttribute::Single);
  broken->passive = true;
  broken->shieldConditionExpression = "caster_hp >";
  broken->strPassiveCondition = "0";
  test::ExpectError("");
  // Returns normally although the formula is broken, whereas the loads in the next test throw.
  broken->OnAfterDeserialize();
  EXPECT_EQ(broken->shieldCondition.InstantValue(), Fix64::Zero);   // left empty
  EXPECT_EQ(broken->passiveCondition.InstantValue(), Fix64::Zero);  // not reached
  EXPECT_THAT(log.messages, ElementsAre(""));                       // the formula's own line: the empty piece after ">"
}

TEST_F(ModifierTest, AFormulaOfAMoveEventOrAnActionThatDoesNotCompileFailsItsLoading) {
  constexpr char kBroken[] = "caster_hp >";
  MoveEvent event;
  event.condition = kBroken;
  MoveActionDamageModification modDamage;
  modDamage.damageMod = kBroken;
  MoveActionModValue modValue;
  modValue.value = kBroken;
  MoveActionApplyModifier apply;
  apply.duration = kBroken;
  // The lambdas hold references to the objects above, so those must outlive this table. The label
  // tells which load failed to throw.
  const std::pair<std::string_view, std::function<void()>> loads[] = {
      {"event", [&] { event.OnAfterDeserialize(); }},
      {"damage modification", [&] { modDamage.OnAfterDeserialize(); }},
      {"value modification", [&] { modValue.OnAfterLoad(); }},  // the engine's hook runs the same step
      {"modifier application", [&] { apply.OnAfterDeserialize(); }},
  };
  for (const auto& [what, load] : loads) {
    test::ExpectError("");
    EXPECT_THROW(load(), std::exception) << what;
  }
}

// Looks the hooks up by class and method name through reflection. Exactly one match is demanded,
// so a hook that is missing and one registered twice both fail.
TEST(ContentRecordHooks, ScriptsReachTheHooksAroundSavingAndLoadingUnderTheirNames) {
  for (const char* owner :
       {"Modifier", "MoveEvent", "MoveAction", "MoveSetData", "ChooseOption", "MoveAI", "PlayerConditions",
        "ParticleInfo", "HitOptions", "ReversibleCases", "TrackingMotion", "ProjectileEffectGroup"}) {
    for (const char* hook : {"OnBeforeSerialize", "OnAfterDeserialize"}) {
      EXPECT_THAT(engine::GetClass(owner).FindMethods(hook).methods, testing::SizeIs(1)) << owner << " " << hook;
    }
  }
}

TEST_F(ModifierTest, ADestroyedInstanceIsGoneWhileItsCacheStillOwnsIt) {
  const auto definition = Define(ModifierAttribute::Single);
  const Handle<Modifier> instance = FestraEngine::GetModifier(definition);
  instance->DestroyInstance();
  // The handle still refers to memory the cache owns, yet tests false: it reports whether the
  // object is alive, not whether its pointer is set.
  EXPECT_FALSE(instance);
}

TEST_F(ModifierTest, DefinitionsMadeWithoutAnIdentityKeepPoolsOfTheirOwn) {
  // Made directly instead of through Define, which would assign an id.
  const auto burn = engine::MakeOwned<Modifier>();
  const auto chill = engine::MakeOwned<Modifier>();
  burn->SetName("burn");
  chill->SetName("chill");
  EXPECT_FALSE(burn->GetEntityID().Is(chill->GetEntityID()));
  EXPECT_FALSE(burn->GetEntityID().Is(EntityID()));

  const Handle<Modifier> burning = FestraEngine::GetModifier(burn);
  burning->Retain();
  // The pair takes the count up and back to zero, and reaching zero is what returns the instance
  // to its pool. With a shared pool, the next GetModifier would hand out this object under the
  // name "burn".
  burning->Release();  // back in the pool
  const Handle<Modifier> chilling = FestraEngine::GetModifier(chill);
  EXPECT_NE(chilling.Get(), burning.Get());
  EXPECT_EQ(chilling->CachedName(), "chill");
  EXPECT_TRUE(chilling->GetEntityID().Is(chill->GetEntityID()));
}

TEST_F(ModifierTest, ScriptsWarmAModifiersParticlesOnAnActor) {
  // Only checks that both names can be reached from a script; neither function is called.
  const std::vector<Any> reached =
      VordaLua::DoString("return vorda.Zaku.prewarmModifier ~= nil, vorda.Zaku.prewarmNonRecursionActions ~= nil");
  ASSERT_EQ(reached.size(), 2u);
  for (const Any& yes : reached) EXPECT_EQ(yes.As<bool>(), true);
}

TEST(MoveActionBattleLine, TakesTheSpeakersSideFromTheFieldThatContentNamesFriend) {
  using Map = std::vector<std::pair<std::string, engine::Data>>;
  // The key "friend" is a reserved word in C++, so the member has to be called isFriend and the
  // loader must map one to the other.
  const auto line = engine::FromData<MoveActionBattleLine>(engine::Data(Map{{"LineNo", 3}, {"friend", false}}));
  EXPECT_EQ(line.LineNo, 3);
  EXPECT_FALSE(line.isFriend);
}

TEST(LorkeObjectSource, ComparesByKindAndIdentity) {
  const auto move = engine::MakeOwned<MoveInfo>();
  const auto other = engine::MakeOwned<MoveInfo>();
  EXPECT_EQ(LorkeObjectSource::OfMove(move), LorkeObjectSource::OfMove(move));
  EXPECT_NE(LorkeObjectSource::OfMove(move), LorkeObjectSource::OfMove(other));
  // With the kind None the move is ignored, so a source that still carries one equals an empty
  // source.
  EXPECT_EQ(LorkeObjectSource(), (LorkeObjectSource{LorkeObjectSource::SourceType::None, move, nullptr}));
  EXPECT_NE(LorkeObjectSource::OfMove(move), LorkeObjectSource());
}

TEST_F(ModifierTest, RangeChoicesMeasureAlongTheFieldAndKeepTheirCount) {
  const Handle<Zaku> near = Spawn(1, CampEnum::Right);
  const Handle<Zaku> far = Spawn(-3, CampEnum::Right);
  // Nine units away, beyond the range of 5, so it must not show up in any result below.
  Spawn(9, CampEnum::Right);
  FestraContext ctx;
  ctx.SetCaster(hero);
  ChooseOption around;
  around.targetType = MoveActionTargetType::Self;
  around.targetIsRange = true;
  around.targetFaction = Faction::Foe;
  around.range = 5;
  // Copies the buffer into a vector for the matcher; despite its name it yields actors, not names.
  const auto names = [&](const ParamsBuffer<Handle<Zaku>>& targets) {
    return std::vector<Handle<Zaku>>(targets.begin(), targets.end());
  };
  // Distance counts to both sides: -3 is 3 away and in range. The hero is in range too, but is no
  // foe.
  EXPECT_THAT(names(around.GetTargets(*hero, ctx)), ElementsAre(near, far));
  around.order = ChooseOrder::Farmost;
  EXPECT_THAT(names(around.GetTargets(*hero, ctx)), ElementsAre(far, near));
  // The count is applied after the ordering: the one kept is the farthest, at distance 3, not the
  // nearest.
  around.count = 1;
  EXPECT_THAT(names(around.GetTargets(*hero, ctx)), ElementsAre(far));
  // Zero means nobody, not "no limit".
  around.count = 0;
  EXPECT_EQ(around.GetTargets(*hero, ctx).Length(), 0);
  // Raised again so that the empty result below can only come from the range of 0.
  around.count = 10;
  around.range = 0;
  EXPECT_EQ(around.GetTargets(*hero, ctx).Length(), 0);

  around.range = 5;
  around.targetFaction = Faction::Friend;
  // The hero counts as his own friend until includeSelf is turned off.
  EXPECT_THAT(names(around.GetTargets(*hero, ctx)), ElementsAre(hero));
  around.includeSelf = false;
  EXPECT_EQ(around.GetTargets(*hero, ctx).Length(), 0);
  ChooseOption broken;
  broken.targetType = MoveActionTargetType::Self;
  broken.condition = "1 +";
  broken.OnAfterLoad();  // left empty without a word, and it chooses nobody
  EXPECT_EQ(broken.GetTargets(*hero, ctx).Length(), 0);
  ChooseOption single;
  single.targetType = MoveActionTargetType::Self;
  // Without targetIsRange this flag has no effect: a plain Self choice still gives the hero.
  single.includeSelf = false;
  EXPECT_THAT(names(single.GetTargets(*hero, ctx)), ElementsAre(hero));
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(ModifierTest, AModifierThatAppliesItselfIsWalkedOnce) {
  const auto self = Define(ModifierAttribute::Multiple);
  auto event = std::make_shared<MoveEvent>();
  MoveActionApplyModifier again;
  // Closes the loop: the modifier's event applies the very modifier it belongs to. A walk that
  // does not remember its path would never end.
  again.modifier = self;
  event->nonRecursionActions.applyModifiers.push_back(again);
  MoveActionHit strike;  // strikes with an empty hit of its own when the move gives none
  event->nonRecursionActions.hits.push_back(strike);
  self->moveEvents.push_back(event);
  const auto move = engine::MakeOwned<MoveInfo>();
  // The move and the modifier share one event object, so the walk must stop on a repeated modifier
  // and not on a repeated event; otherwise the count would be 1.
  move->moveEvents.push_back(event);
  int visits = 0;
  MoveInfo::TraversHits(*move, [&](const std::shared_ptr<Hit>&) { ++visits; });
  EXPECT_EQ(visits, 2);  // the move's event, then the modifier's, whose own application is on the path already
}

TEST_F(ModifierTest, ASetRunsKindByKindAndItsQueuedChangesLast) {
  const auto valued = Define(ModifierAttribute::Multiple);
  const Handle<Modifier> instance = Apply(valued);
  // Stored on this one instance. The formulas below find it through ctx.modifier, even though the
  // instance sits on the hero and the set acts on the heroine.
  Zion::SetZionValue(ZionContext::Empty, *instance->GetModifierZion(), "mod_value", ExpressionValue(Fix64(5)));
  const Handle<Zaku> heroine = Spawn(0, CampEnum::Left, 20011, 1);  // a heroine has room for MP
  NonRecursionActions set;
  MoveActionModValue change;
  change.value = "mod_value + 1";
  change.Init();
  // The change is added before the MP action but still takes effect after it, because value
  // changes are queued until the other actions have run.
  set.modValues.push_back(change);
  MoveActionModMp mp;
  mp.chooseOption.targetType = MoveActionTargetType::Self;
  mp.mpMod = "mod_value";  // reads the value before the change
  mp.Init();
  set.modMps.push_back(mp);
  FestraContext ctx;
  ctx.SetCaster(heroine);
  ctx.modifier = instance;
  set.Act(*heroine, nullptr, ctx);
  EXPECT_EQ(instance->GetModifierZion()->LookupWithContext(ZionContext::Empty, "mod_value"), Fix64(6));
  // The MP action read 5, and only then did the queued change make it 5 + 1 = 6. Had the change
  // run at once, the MP would be 6 as well.
  EXPECT_EQ(heroine->unit()->LookupWithContext(ZionContext::Empty, "mp"), Fix64(5));
  EXPECT_EQ(set.ActionCount(), 2);
}

TEST_F(ModifierTest, AFailedWaveSendsItsLivingEnemiesRunningAndTakesThemAwayAfterThreeSeconds) {
  const Handle<Zaku> runner = Spawn(2, CampEnum::Right);
  const Handle<Zaku> fallen = Spawn(3, CampEnum::Right);
  fallen->isDead = true;
  // This list is static and not touched by TearDown, so the test has to empty it itself at the
  // end.
  FestraEngine::aiList = {runner, fallen};
  hero->StartRoutine(MoveActionTriggerWaveFail::PlayAction());
  // No frame has been stepped yet: the routine runs up to its first wait as soon as it is started.
  EXPECT_TRUE(runner->isDead);
  EXPECT_THAT(FestraEngine::aiList, ElementsAre(fallen));  // a fallen enemy stays where it lies
  // Mirrored along x, to face the way it runs.
  EXPECT_EQ(runner->GetTransform()->LocalScale(), Vector3(-1, 1, 1));
  test::StepSeconds(1);
  EXPECT_GT(runner->GetTransform()->Position().x, 2);
  // Together with the first second this makes 3.1, just past the three seconds after which the
  // runner is removed.
  test::StepSeconds(2.1);
  EXPECT_FALSE(runner);
  EXPECT_TRUE(fallen);
  FestraEngine::aiList.clear();
}

// No content does it, but a queued change that runs its own set again empties the queue under the first run.
TEST_F(ModifierTest, AQueuedChangeThatRunsItsOwnSetAgainLosesTheChangesQueuedAfterIt) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "a script takes the action over through a hot-fix, which this processor cannot take";
#endif
  const Handle<Modifier> instance = Apply(Define(ModifierAttribute::Multiple));
  NonRecursionActions set;
  MoveActionModValue change;
  change.value = "1";
  change.Init();
  set.modValues.push_back(change);
  // The replacement holds for the whole class, not just this action. It queues two functions, of
  // which the first runs the set again, and assigns the extended list back to the set. The table
  // ran is a Lua global, so that a later chunk can read it.
  VordaLua::DoString(R"(
    ran = {}
    hotfix(vorda.MoveActionModValue, "ActImpl", function(self, zaku, source, objs)
      local set = self.actionContext
      local queue = set.synchronizedActions
      queue[#queue + 1] = function() ran[#ran + 1] = "again"; set:Act(zaku, nil, vorda.FestraContext({})) end
      queue[#queue + 1] = function() ran[#ran + 1] = "after" end
      set.synchronizedActions = queue
    end)
  )");
  FestraContext ctx;
  ctx.SetCaster(hero);
  ctx.modifier = instance;
  // The first run queues "again" and "after". Running "again" calls Act a second time with an
  // empty context, which clears the shared queue, so "after" is never called.
  set.Act(*hero, nullptr, ctx);
  // Passing nil takes the replacement off again, before anything else can use the class.
  const auto ran = VordaLua::DoString("hotfix(vorda.MoveActionModValue, 'ActImpl', nil) return table.concat(ran, ' ')");
  EXPECT_EQ(ran.at(0).As<std::string>(), "again") << "the second run acts on nothing and empties the queue";
  EXPECT_TRUE(set.synchronizedActions.empty());
}

TEST_F(ModifierTest, ASpentModifierLeavesAtTheEndOfItsFrameButNotAnotherActor) {
  const auto stackable = Define(ModifierAttribute::Stackable);
  const Handle<Modifier> buff = Apply(stackable);
  // Brings the stack from 1 to 0. The entry is only marked as spent here and leaves when the frame
  // ends.
  hero->AddModifierStack(stackable->entityid, -1);
  EXPECT_THAT(hero->modifierList(), ElementsAre(buff));  // until the frame ends
  test::StepFrames();
  EXPECT_THAT(hero->modifierList(), testing::IsEmpty());

  // Spent, then taken off at once and given to another actor within the same frame.
  const Handle<Modifier> again = Apply(stackable);
  hero->AddModifierStack(stackable->entityid, -1);
  // Puts the instance back in the pool while its removal at the end of the frame is still due.
  hero->RemoveModifier(again, false);
  const Handle<Zaku> other = Spawn(2, CampEnum::Left);
  const Handle<Modifier> reused = FestraEngine::GetModifier(stackable);
  // The case depends on this: the pool must hand out the very object that was just spent, or the
  // pending removal would have nothing to hit.
  ASSERT_EQ(reused, again);
  // As the applying action does, which sets the stack first.
  Zion::SetZionValue(ZionContext::Empty, *reused->GetModifierZion(), "mod_stack", ExpressionValue(Fix64::One));
  other->AddModifier(other, nullptr, reused);
  test::StepFrames();
  // The removal that was due belonged to the hero's use of the instance and must not reach its new
  // owner.
  EXPECT_THAT(other->modifierList(), ElementsAre(reused));
}

TEST_F(ModifierTest, AStackSpentBeforeTheModifierIsAppliedTakesItOffAtTheEndOfTheFrame) {
  const auto single = Define(ModifierAttribute::Single);
  const Handle<Modifier> instance = FestraEngine::GetModifier(single);
  // The modifier is Single, so a stack of 0 ends other kinds than Stackable too. AddModifier does
  // not refuse it: the instance enters the list and stays until the frame ends.
  Zion::SetZionValue(ZionContext::Empty, *instance->GetModifierZion(), "mod_stack", ExpressionValue(Fix64::Zero));
  hero->AddModifier(hero, nullptr, instance);
  EXPECT_THAT(hero->modifierList(), ElementsAre(instance));
  test::StepFrames();
  EXPECT_THAT(hero->modifierList(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorda
