// The battle content of the sample: found by GUID, loaded, and run as move instances.
#include <gmock/gmock.h>

#include "assets/asset_info_data.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/move_event.h"
#include "engine/object/serializer.h"
#include "engine/scene/game_object.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace vorda {
namespace {

// These GUIDs are where the lookups below begin. The resource manager turns one into a
// CharacterConfig, its first move set yields MoveInfo templates by name, and
// MoveInfo::InstantiateMove makes the instances whose records and pooling are checked. The
// sample's asset list must keep both GUIDs.
constexpr std::string_view kAkari = "00000000-0000-0000-0001-000000000001";
constexpr std::string_view kMossSlime = "00000000-0000-0000-0002-000000001001";

// Each test starts with the bundles, then the Zion tables, then a fresh resource manager on an
// object of its own. The tables come before the first character or configuration is loaded,
// because loaded content refers to their rows and tags.
class SampleBattleContent : public testing::Test {
 protected:
  void SetUp() override {
    test::StartBundles();
    Zion::Init();
    resources = engine::GameObject::Create("engine")->AddComponent<FestraResManager>();
  }

  // Walks the first move set and compares names, so a renamed move gives null and the callers
  // assert on the result. What comes back is the shared template, not an instance, and a change to
  // it would be seen by later loads.
  Handle<MoveInfo> AkarisMove(std::string_view name) {
    const auto akari = resources->LoadCharacter(kAkari, nullptr);
    for (const Handle<MoveInfo>& move : akari->moveSets.at(0).attackMoves) {
      if (move->moveName == name) return move;
    }
    return nullptr;
  }

  Handle<FestraResManager> resources;
};

TEST_F(SampleBattleContent, ScriptsLoadModifiersByGuid) {
  // The manager becomes a Lua global because the script calls a method on it. The comparison with
  // nil is made in Lua, so one boolean comes back whether or not a modifier was found.
  VordaLua::Globals().Set("resources", resources);
  const std::vector<Any> unlisted = VordaLua::DoString("return resources:LoadModifier('not a modifier') == nil");
  ASSERT_EQ(unlisted.size(), 1u);
  EXPECT_EQ(unlisted.front().As<bool>(), true);
}

TEST_F(SampleBattleContent, CharactersAreFoundByGuidWithTheirSkeletonAndMoves) {
  EXPECT_EQ(resources->GetAssetName(kAkari), "festra/characters/akari");
  EXPECT_EQ(resources->GetAssetName("00000000-0000-0000-0001-00000000000f"), std::nullopt);
  // A GUID outside the list is an ordinary miss: the name lookup gives nullopt and the load a null
  // handle, with no exception from either.
  EXPECT_FALSE(resources->LoadCharacter("00000000-0000-0000-0001-00000000000f", nullptr));

  const auto akari = resources->LoadCharacter(kAkari, nullptr);
  ASSERT_TRUE(akari);
  EXPECT_TRUE(akari->isHero);
  EXPECT_EQ(akari->GetSkeletonSkinName(), "Clothes_A");
  EXPECT_EQ(akari->GetTargetSkeletonAsset(), akari->characterSkeleton);
  EXPECT_EQ(akari->CountMoves(), 5);
  EXPECT_TRUE(akari->HasMove("00000000-0000-0000-0004-000000000105"));
  const auto skeleton = akari->GetSkeletonData();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(resources->LoadCharacter(kAkari, nullptr)->GetSkeletonData(), skeleton);  // Built once.

  const auto slime = resources->LoadCharacter(kMossSlime, nullptr);
  ASSERT_TRUE(slime);
  const MoveInfo& bounce = *slime->moveSets.at(0).attackMoves.at(1);
  EXPECT_EQ(bounce.inputType, InputType::AiTrigger);
  // The cooldown is kept as text, hence the comparison with "6" and not with a number.
  EXPECT_EQ(bounce.moveAi.cooldownV2, "6");
}

TEST_F(SampleBattleContent, AUnitWearsTheFirstExtraSkeletonWhoseConditionHoldsForIt) {
  const Handle<CharacterConfig> akari = resources->LoadCharacter(kAkari, nullptr);
  ASSERT_TRUE(akari);
  const Handle<engine::SkeletonDataAsset> skeleton = akari->characterSkeleton;
  // The order of the entries decides. With 1000 health, 1000 > 5000 fails and 1000 > 999 holds, so
  // "Sturdy" is taken although "Always" would hold as well.
  akari->extraSkeletons = {{skeleton, "Festive", "caster_hp_max > 5000"},
                           {skeleton, "Sturdy", "self_hp_max > 999"},
                           {skeleton, "Always", "1"}};
  Unit heroine(20011, 1, 0);  // 1000 health
  EXPECT_EQ(resources->LoadCharacter(kAkari, &heroine)->GetSkeletonSkinName(), "Sturdy");
  // Without a unit no condition is asked: even the entry whose condition is "1" is passed over and
  // the character's own skin stays.
  EXPECT_EQ(resources->LoadCharacter(kAkari, nullptr)->GetSkeletonSkinName(), "Clothes_A");
  // Loads share one config object, which is why the entries set above were seen by LoadCharacter.
  // They are taken out again so that they don't outlast this test.
  akari->extraSkeletons.clear();
}

TEST_F(SampleBattleContent, EveryMoveAndHitHasItsRowOfNumbers) {
  const auto db = test::LoadAsset<AssetInfoData>(std::string(AssetInfoData::kPath));
  ASSERT_THAT(db->characterList, testing::SizeIs(testing::Ge(4u)));
  for (const AssetInfo& info : db->characterList) {
    const auto character = resources->LoadCharacter(info.GUID, nullptr);
    ASSERT_TRUE(character) << info.assetPath;
    EXPECT_TRUE(Zion::unitsDesc().ContainsKey(info.GUID)) << info.assetPath;  // The tables know her.
    for (const MoveSetData& moveSet : character->moveSets) {
      for (const Handle<MoveInfo>& move : moveSet.attackMoves) {
        // Throws for a move or a hit without its row.
        const Handle<MoveInfo> instance = MoveInfo::InstantiateMove(move, true);
        int hits = 0;
        // A hit counts only if the instance carries a damage record for it, so a move whose hits
        // have none would fall short of the minimum below.
        MoveInfo::TraversHits(*instance, [&](const std::shared_ptr<Hit>& hit) { hits += hit->hitDamage != nullptr; });
        // A heal or a damage dealt by an event makes its record when it acts; the row must be there already.
        for (const std::shared_ptr<MoveEvent>& event : move->moveEvents) {
          for (const MoveActionDamage& damage : event->nonRecursionActions.damages) {
            // Building the record by GUID is the check itself, as the constructor throws when the
            // tables hold no such row. The result is discarded.
            EXPECT_NO_THROW(HitDamage(damage.entityID.GUID_STR())) << move->Name();
            ++hits;
          }
        }
        // Hits with records and damages dealt by events count together, so a move that acts
        // through its events alone still passes.
        EXPECT_GE(hits, 1) << move->Name();
      }
    }
  }
}

TEST_F(SampleBattleContent, TheGlobalConfigurationComesOverLaterFrames) {
  Handle<GlobalConfig> config;
  // The callback writes to a local variable through a reference, so the test steps frames until
  // the handle is set before it reads anything from it.
  resources->StartRoutine(resources->LoadGlobalConfig([&](Handle<GlobalConfig> loaded) { config = loaded; }));
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(config); }));
  EXPECT_THAT(config->hitOptions.hitFreezeEffects, testing::SizeIs(3));
  EXPECT_FALSE(config->skillBlockMovingCurveOptions.speedCurve.keys.empty());
  // The tables were loaded first, so the options know their tags.
  EXPECT_EQ(config->hitOptions.hitShakeEffects.at(0).flags, Zion::HitTagSystem().Convert("heavy"));
}

TEST_F(SampleBattleContent, InstancesHaveRecordsOfTheirOwnAndGoBackToTheirPool) {
  const Handle<MoveInfo> combo = AkarisMove("akari_combo");
  ASSERT_TRUE(combo);
  const Handle<MoveInfo> first = MoveInfo::InstantiateMove(combo, true);
  ASSERT_TRUE(first);
  ASSERT_NE(combo->GetMoveZion(), nullptr);
  EXPECT_NE(first->GetMoveZion(), combo->GetMoveZion());
  // The hits are copied along with the move, and each copy has its own damage record. Instances in
  // flight at the same time therefore don't write into each other's numbers.
  EXPECT_NE(first->hits.at(0), combo->hits.at(0));
  EXPECT_NE(first->hits[0]->hitDamage, combo->hits[0]->hitDamage);
  EXPECT_EQ(first->hits[0]->hitDamage->Lookup("hit_physic"), Fix64::Zero);  // Nobody casts it.
  EXPECT_TRUE(first->entityID.Is(combo->entityID));

  // A holder of an interaction keeps the move from its pool.
  FestraContext context;
  context.move = first;
  EXPECT_EQ(context.GetMoveZion(), first->GetMoveZion());
  // Two holds now keep the move: its own and the one taken through the context. Releasing the
  // first leaves it busy, so the next request must get another instance. Releasing the second
  // frees it and puts frame 12 back to 0.
  first->Retain();
  context.Retain();
  first->currentFrame = 12;
  first->Reset(true);
  EXPECT_EQ(first->currentFrame, 12);  // Held: nothing changes.
  first->Release();
  EXPECT_FALSE(first->IsFree());
  EXPECT_NE(MoveInfo::InstantiateMove(combo, false), first);
  context.Release();
  EXPECT_TRUE(first->IsFree());
  EXPECT_EQ(first->currentFrame, 0);
  EXPECT_EQ(MoveInfo::InstantiateMove(combo, false), first);
}

// An instance shares its template's pool: one made from an instance is handed out again for the template.
TEST_F(SampleBattleContent, AnInstanceMadeFromAnInstanceJoinsTheTemplatesPool) {
  const Handle<MoveInfo> combo = AkarisMove("akari_combo");
  ASSERT_TRUE(combo);
  const Handle<MoveInfo> first = MoveInfo::InstantiateMove(combo, true);
  const Handle<MoveInfo> second = MoveInfo::InstantiateMove(first, false);
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_NE(second->GetMoveZion(), first->GetMoveZion());
  // A hold and its release are what return an instance to the pool. That is why the next request
  // gets `second`, while `first`, which has not been through that cycle yet, stays out until it is
  // held and released below.
  second->Retain();
  second->Release();
  ASSERT_TRUE(second->IsFree());
  EXPECT_EQ(MoveInfo::InstantiateMove(combo, false), second);
  first->Retain();
  first->Release();
  EXPECT_EQ(MoveInfo::InstantiateMove(second, false), first);
}

TEST_F(SampleBattleContent, InstancesGoWithTheirTemplate) {
  const Handle<MoveInfo> combo = AkarisMove("akari_combo");
  ASSERT_TRUE(combo);
  // The template is a private copy, so destroying it leaves the shared asset intact for other
  // tests. The instance's handle turns null once a frame has passed.
  engine::Owned<MoveInfo> moveTemplate = engine::CopyAsset(combo);
  const Handle<MoveInfo> instance = MoveInfo::InstantiateMove(moveTemplate.get(), true);
  ASSERT_TRUE(instance);
  moveTemplate.reset();
  test::StepFrames();
  EXPECT_FALSE(instance);
}

TEST_F(SampleBattleContent, AMoveRegistersItsRecordAndThoseOfItsProjectilesHits) {
  const Handle<MoveInfo> wave = AkarisMove("akari_dawnbreaker");
  const Handle<MoveInfo> instance = MoveInfo::InstantiateMove(wave, true);
  std::vector<std::shared_ptr<Hit>> walked;
  MoveInfo::TraversHits(*instance, [&](const std::shared_ptr<Hit>& hit) { walked.push_back(hit); });
  // The projectile's data is shared, and so is its hit.
  EXPECT_THAT(walked, testing::ElementsAre(wave->linearProjectiles.at(0).projectileData->hit));

  const Handle<FestraCoreEnv> env = FestraEngine::SeedCoreRecord(1000);
  // Numbers are given in order from 1: the move's own record first, then that of its projectile's
  // hit. A change of this order would change the ids in battle records.
  instance->RegisterZion(env);
  EXPECT_EQ(instance->GetMoveZion()->InstanceId(), 1);
  EXPECT_EQ(walked[0]->hitDamage->InstanceId(), 2);
  // The environment sits in a static field of the engine and would otherwise still be there for
  // the next test.
  FestraEngine::CoreEnv.reset();
}

TEST(AssetInfoData, KeepsTheFirstOfTwoAssetsWithOneGuid) {
  const auto db = engine::MakeOwned<AssetInfoData>();
  db->characterList = {{"a", "battle/a.yaml", "festra/a"}, {"b", "battle/b.yaml", "festra/b"}};
  db->sceneModifierList = {{"a", "battle/c.yaml", "festra/c"}, {"b", "battle/b.yaml", "festra/b2"}};
  db->globalConfigList = {{"g", "battle/g.yaml", "festra/g"}};
  // The expected error is announced before the call that logs it. In the message asset1 is the
  // newcomer and asset2 the entry that is kept.
  test::ExpectError("GUID repeat guid = a, asset1 = battle/c.yaml, asset2 = battle/a.yaml");
  db->OnAfterDeserialize();
  EXPECT_EQ(db->GetAssetInfo("a")->assetBundlePath, "festra/a");
  EXPECT_EQ(db->GetAssetInfo("b")->assetBundlePath, "festra/b2");  // The same source again replaces it.
  // The global configurations are not part of this index, so their GUIDs find nothing here.
  EXPECT_EQ(db->GetAssetInfo("g"), nullptr);
  // The result follows the order of first mention: the second "b" is dropped as a duplicate and
  // "z" as unknown. An empty request gives nullopt, not an empty list.
  EXPECT_THAT(db->GetUniqueList({"b", "a", "b", "z"}),
              testing::Optional(testing::ElementsAre(db->GetAssetInfo("b"), db->GetAssetInfo("a"))));
  EXPECT_EQ(db->GetUniqueList({}), std::nullopt);
  // Scripts reach both hooks by their names.
  for (const char* hook : {"OnBeforeSerialize", "OnAfterDeserialize"}) {
    EXPECT_THAT(engine::ClassOf<AssetInfoData>().FindMethods(hook).methods, testing::SizeIs(1)) << hook;
  }
}

}  // namespace
}  // namespace vorda
