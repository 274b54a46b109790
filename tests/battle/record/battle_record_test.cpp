/*
 * Runs battles through the recording environment, checks the bytes they leave and plays the
 * records back. Fight drives units, rules and blocks, Finish takes the export and uncompresses it,
 * and Replay builds a new environment from the seed and applies the events one by one until one
 * fails. Recording goes through one current environment, so a test calls SeedCoreRecord before it
 * spawns units or records events. Other tests pin the bytes of the header and of single events,
 * and the behaviour of the block bar and the shuffled bag.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "battle/engine/festra_engine.h"
#include "battle/numeric/numeric_fixture.h"
#include "battle/record/compress_utils.h"
#include "core/formula/expression_parser.h"
#include "core/math/mersenne_twister.h"
#include "engine/io/encoding.h"
#include "engine/object/reflection.h"
#include "script/vorda_lua.h"
#include "support/content.h"

namespace vorda {
namespace {

using FF = FestraCoreContext::FF;
using Zion::EventType;

// Builds a default object of each type in turn, compares its core type with the wanted one and
// stops at the first match, since || short-circuits. Gives null when no type in the list matches,
// so a new kind of event has to join the list in ReadEvent before it can be read here.
template <class... Events>
std::unique_ptr<CoreEvent> MakeAmong(CoreEventType type) {
  std::unique_ptr<CoreEvent> made;
  (void)((Events().GetCoreType() == type && (made = std::make_unique<Events>())) || ...);
  return made;
}

// Takes the type number first, then lets the event of that type decode its own fields from where
// the packet stands. The packet is then at the next event only if nothing else was written in
// between.
std::unique_ptr<CoreEvent> ReadEvent(ZPacket& record) {
  auto event = MakeAmong<CoreEventRegisterMinecraft, CoreEventCreateUnit, CoreEventRegisterMove, CoreEventRegisterHit,
                         CoreEventRegisterModifier, CoreEventAddModifier, CoreEventRemoveModifier, CoreEventSetValue,
                         CoreEventApplyRules, CoreEventNextRandom, CoreEventCalculateRealDamage, CoreEventGenBlock,
                         CoreEventBlockCackle, CoreEventUseBlock, CoreEventValidateMpCost, CoreEventValidateUnits>(
      CoreEventType{record.GetInt()});
  event->Decode(record);
  return event;
}

/// Checks a record without arbitrary values as a server would. Gives the type of the first event that fails.
std::optional<CoreEventType> Replay(engine::Bytes bytes) {
  // Drops the recording environment, so that the replay starts from nothing but the seed that
  // opens the record.
  FestraEngine::CoreEnv.reset();
  ZPacket record(std::move(bytes));
  FestraCoreEnv env(std::make_shared<FestraCoreContext>(record.GetInt()));
  // The version is read just to step over it. In a header without one, the first event's bytes
  // would be taken for a string, so the record must have been made while the version script could
  // be run.
  record.GetString();
  while (!record.End()) {
    const auto event = ReadEvent(record);
    if (!event->Apply(env)) return event->GetCoreType();
  }
  return std::nullopt;
}

class BattleRecord : public NumericFixture {
 protected:
  static engine::Bytes Finish() { return CompressUtils::Uncompress(FestraCoreEnv::Current()->FinishAndExport()); }

  // Gives the fields alone: neither the type number that precedes an event in a record nor the
  // name passed to Enclose is among the bytes.
  static std::string Hex(const CoreEvent& event) {
    ZPacket bytes;
    StructuralPacket(bytes).Enclose("event", event);
    return engine::Encoding::ToHex(bytes.GetData());
  }

  // Registration comes first, and the CreateUnit event then records the same instance that later
  // events name by its InstanceId.
  static std::shared_ptr<Unit> Spawn(const Unit& prepared) {
    const auto unit = prepared.InstantiateForZaku({});
    unit->Register(FestraCoreEnv::Current());
    RecordCoreEvent(CoreEventCreateUnit::CreateEvent(unit, 0));
    return unit;
  }

  /// A fight that uses every kind of registration and change.
  static engine::Bytes Fight(int seed) {
    const auto env = FestraEngine::SeedCoreRecord(seed);
    Unit card(kHero, 1, 3, std::make_shared<Unit::MockProxy>(ModifierUnits{Bonus(kFlatAtk, 8)}));
    card.AddModifier(Bonus(kFlatHp, 16));
    const auto hero = Spawn(card);
    const auto monster = Spawn(Unit(kMonster, 1, 0));
    const auto move = std::make_shared<MoveZion>("slash");
    move->Register(env);
    env->Record(CoreEventRegisterMove::CreateEvent(move));
    const auto hit = std::make_shared<HitDamage>("cut");
    hit->Register(env);
    env->Record(CoreEventRegisterHit::CreateEvent(hit));
    const auto buff = std::make_shared<ModifierZion>("guid", 3);
    buff->Register(env);
    env->Record(CoreEventRegisterModifier::CreateEvent(buff));

    // Records an event and applies it at once, so the live battle takes the same steps as the
    // replay. The registrations above are only recorded, because Register has already done their
    // work here.
    const auto execute = [&](auto event) {
      env->Record(event);
      event.Apply(*env);
    };
    Zion::SetZionValue({}, *buff, "mod_level", ExpressionValue("twice(2)"));
    execute(
        CoreEventAddModifier::CreateEvent(hero->InstanceId(), 0, monster->InstanceId(), buff->InstanceId(), "vigour"));
    execute(CoreEventRegisterMinecraft::CreateEvent(FF::Left, {hero->InstanceId()}, 0));
    for (int strike = 0; strike < 12; ++strike) {
      ZionContext context{EventType::ON_DAMAGE, hero.get(), monster.get(), nullptr, hero.get(), move.get(), hit.get()};
      // ApplyRule writes its own event, so it does not go through execute. One context serves both
      // rule calls and the damage calculation between them; only its event changes.
      Zion::ApplyRule(context);
      Unit::CalculateRealDamage(*env->core, context);
      context.evnt = EventType::ON_DAMAGE_APPLY;
      Zion::ApplyRule(context);
      execute(CoreEventGenBlock::CreateEventGen(FF::Left));
      execute(CoreEventBlockCackle::CreateEvent(FF::Left));
    }
    execute(CoreEventUseBlock::CreateEvent(FF::Left, hero->InstanceId(), 3, 1));
    execute(CoreEventRemoveModifier::CreateEvent(monster->InstanceId(), buff->InstanceId()));
    Zion::SetZionValue({}, *hero, "mp", ExpressionValue(100));
    // Recorded but not applied here; the replay applies it, after mp has been set to 100.
    env->Record(CoreEventValidateMpCost::CreateEvent(hero->InstanceId(), Fix64(FestraCoreContext::SP_COST)));
    return Finish();
  }
};

// The expected bytes are the seed 7, the version as a two-byte length 3 and the text 1.0, then
// event type 15, the ValidateUnits checkpoint, with a count of zero units.
TEST_F(BattleRecord, AnEmptyBattleIsItsHeaderAndOneCheckpoint) {
  FestraEngine::SeedCoreRecord(7);
  const std::string expected =
      "07000000"
      "0300312e30"
      "0f000000"
      "00000000";
  EXPECT_EQ(engine::Encoding::ToHex(Finish()), expected);
  // The first export closes the record: an event recorded later is left out, and a second export
  // adds no second checkpoint.
  RecordCoreEvent(CoreEventNextRandom::CreateEvent());
  EXPECT_EQ(engine::Encoding::ToHex(Finish()), expected);
}

TEST(BattleRecordCheckpoint, KeepsHpAndMpByUnitInTheOrderOfAddingAndReadsThemBack) {
  EXPECT_TRUE(engine::ClassOf<CoreEventValidateUnits>().FindField("unitHps"));
  EXPECT_TRUE(engine::ClassOf<CoreEventValidateUnits>().FindField("unitMps"));
  CoreEventValidateUnits checkpoint = CoreEventValidateUnits::CreateEvent();
  checkpoint.AddUnit(5, Fix64(30), Fix64(1));
  checkpoint.AddUnit(2, Fix64(40), Fix64(2));
  // A checkpoint takes each unit once. The repeated id throws and adds no entry, so two units are
  // left to encode.
  EXPECT_THROW(checkpoint.AddUnit(5, Fix64(1), Fix64(1)), std::logic_error);
  ZPacket bytes;
  StructuralPacket(bytes).Enclose("event", checkpoint);
  // Turns the packet from writing to reading, starting at its first byte.
  bytes.Flip();
  CoreEventValidateUnits decoded;
  decoded.Decode(bytes);
  ASSERT_EQ(decoded.unitHps.size(), 2u);
  // 5 was added before 2 and still comes first, so the order of adding survives the round trip and
  // the ids are not sorted.
  EXPECT_EQ(decoded.unitHps.begin()->first, 5);
  EXPECT_EQ(decoded.unitHps.at(2), Fix64(40));
  EXPECT_EQ(decoded.unitMps.at(5), Fix64(1));
}

TEST_F(BattleRecord, AUnitRegisteredAgainIsKeptUnderEachOfItsIds) {
  FestraEngine::SeedCoreRecord(7);
  const auto hero = Spawn(Unit(kHero, 1, 0));
  // Spawn has already registered the hero once. The second call gives the same object another id
  // and leaves the earlier entry in place.
  hero->Register(FestraCoreEnv::Current());
  EXPECT_EQ(FestraCoreEnv::Current()->core->Units().size(), 2u);
}

TEST(BattleRecordGzip, CompressesThePartOfTheDataThatItIsGiven) {
  const engine::Bytes data{1, 2, 3, 4, 5};
  // Offset 1 and length 3 pick out 2, 3 and 4.
  EXPECT_THAT(CompressUtils::Uncompress(CompressUtils::Compress(data, 1, 3, 6)), testing::ElementsAre(2, 3, 4));
  // Empty input gives empty output, without even a gzip header.
  EXPECT_TRUE(CompressUtils::Compress(engine::Bytes{}, 0, 0, 6).empty());
  // Three bytes from index 3 would end at 6, past the five that there are.
  EXPECT_THROW(CompressUtils::Compress(data, 3, 3, 6), std::out_of_range);
}

TEST(BattleRecordHeader, OmitsTheVersionWithoutItsScript) {
  test::PackContent({{"text/some/other.txt", "no scripts"}});
  test::StartBundles();
  const engine::Bytes record = CompressUtils::Uncompress(FestraEngine::SeedCoreRecord(7)->FinishAndExport());
  // Event type 15 follows the seed directly. The version is left out altogether; an empty string
  // would still have put its two length bytes in between.
  EXPECT_EQ(engine::Encoding::ToHex(record), "070000000f00000000000000");
}

// The isolation fails a test on any error that it logs.
TEST(BattleRecordHeader, OmitsTheVersionOfAScriptThatFailsAndAsksAgainNextTime) {
  test::PackContent({{"scripts/UIMain/UnlockBattlePanel.lua", "if not done then error('not ready') end return 'v1'"}});
  test::StartBundles();
  EXPECT_EQ(engine::Encoding::ToHex(CompressUtils::Uncompress(FestraEngine::SeedCoreRecord(7)->FinishAndExport())),
            "070000000f00000000000000");
  // The field is static, hence the null object. It caches the script's answer: a failure leaves it
  // empty, so the next record runs the script again.
  const engine::Class::Member* const version = engine::ClassOf<FestraCoreEnv>().FindField("versionString");
  ASSERT_TRUE(version);
  const auto& known = *static_cast<const std::optional<std::string>*>(version->field->AddressIn(nullptr));
  EXPECT_FALSE(known);
  VordaLua::DoString("done = true");
  // The header now has the length 2 and the text v1, as 0200 7631, between the seed and event type
  // 15.
  EXPECT_EQ(engine::Encoding::ToHex(CompressUtils::Uncompress(FestraEngine::SeedCoreRecord(7)->FinishAndExport())),
            "07000000020076310f00000000000000");
  EXPECT_EQ(known, "v1");
}

TEST_F(BattleRecord, EventsHaveTheirFieldsInTheAgreedOrder) {
  EXPECT_EQ(Hex(CoreEventGenBlock::CreateEventGen(FF::Right)), "0000000001000000ffffffff");
  // The fields do not follow the order of the arguments: 1, 2, 3, 4 are written as 1, 3, 2, 4. The
  // absent text is a single 00 byte, whereas the empty text below is 01 and then a zero length.
  EXPECT_EQ(Hex(CoreEventAddModifier::CreateEvent(1, 2, 3, 4, std::nullopt)), "0100000003000000020000000400000000");
  EXPECT_EQ(Hex(CoreEventAddModifier::CreateEvent(0, 0, 0, 0, "")), std::string(32, '0') + "010000");
  // The side comes first, then the last argument, 2, and then the list as its count, 1, and its
  // id, 7.
  EXPECT_EQ(Hex(CoreEventRegisterMinecraft::CreateEvent(FF::Right, {7}, 2)), "01000000020000000100000007000000");
  EXPECT_EQ(Hex(CoreEventUseBlock::CreateEvent(FF::Left, 1, 2, 3)), "00000000010000000200000003000000");

  const auto monster = std::make_shared<Unit>(kMonster, 1, 0);
  monster->AddModifier(Bonus(kFlatAtk, 2));
  // The unit is preceded by its type name, and the 5 given to CreateEvent closes the event after
  // all of the unit's data.
  EXPECT_EQ(Hex(CoreEventCreateUnit::CreateEvent(monster, 5)),
            "0400556e6974"                // "Unit"
            "01000000"                    // its row
            "020000000000000001000000"    // id, rank, level
            "010000000100000001000000"    // one modifier, of one stack and one attribute
            "03000000010000000002000000"  // which is the constant 2
            "00"                          // no proxy
            "05000000");
}

TEST_F(BattleRecord, ClientDataAndDrawsFollowTheEventThatAskedForThem) {
  LoadRules("1,ON_DAMAGE,local_a,caster_in_stun + caster_in_stun + caster_ext_long_reach + rnd01(0)\n");
  FestraEngine::SeedCoreRecord(7);
  const auto hero = Spawn(Unit(kHero, 1, 0));
  hero->Lookup("in_stun");                                                // Outside an operation.
  Zion::ApplyRule({.evnt = EventType::ON_MOVE_START});                    // Has no rules.
  Zion::ApplyRule({.evnt = EventType::ON_DAMAGE, .caster = hero.get()});  // Its draw is made again in a replay.
  Zion::CurrentParser().Evaluate("rnd01(0)");                             // A draw of its own.

  ZPacket record(Finish());
  record.GetInt();
  record.GetString();
  EXPECT_EQ(ReadEvent(record)->GetCoreType(), CoreEventType::CreateUnit);
  EXPECT_EQ(dynamic_cast<CoreEventApplyRules&>(*ReadEvent(record)).context, (ZionContextInt{.evnt = 1, .caster = 1}));
  // One 64-bit value follows the event, although the rule reads in_stun twice. It has to be taken
  // here, or its bytes would be read as the type of the next event.
  EXPECT_EQ(record.GetLong(), 0);
  // This is the draw made by Evaluate; the one inside the rule left no event of its own.
  EXPECT_EQ(ReadEvent(record)->GetCoreType(), CoreEventType::NextRandom);
  EXPECT_EQ(ReadEvent(record)->GetCoreType(), CoreEventType::ValidateUnits);
}

TEST_F(BattleRecord, AFightReplaysFromItsSeedAndFromNoOther) {
  engine::Bytes record = Fight(1000);
  EXPECT_EQ(record, Fight(1000));
  EXPECT_EQ(Replay(record), std::nullopt);
  // The seed's lowest byte comes first: 1000 is 0x03E8, so E8 becomes E9 and the replay runs from
  // 1001. The events before the checkpoint still apply, and the checkpoint is the first to notice.
  ++record[0];
  EXPECT_EQ(Replay(record), CoreEventType::ValidateUnits);
}

TEST_F(BattleRecord, TheModelOfABarChecksEveryUse) {
  BlockBox bar({11, 12}, 0, std::make_shared<MersenneTwister>(1));
  // A block is shown as its unit's place in the team, so 11 gives 0 and 12 gives 1. Gen adds to
  // the queue, printed right of the arrow, and each Cackle moves one block into the bar on the
  // left.
  for (const int unit : {11, 12, 12}) bar.Gen(unit);
  EXPECT_TRUE(bar.GenSp(12));
  // Refused, because her first special block is still waiting.
  EXPECT_FALSE(bar.GenSp(12));
  for (int block = 0; block < 3; ++block) bar.Cackle();
  EXPECT_EQ(bar.ToString(), "[0,1,1] <- [4]");

  // The bar has positions 0 to 2, and the special block, 4, is still in the queue.
  EXPECT_FALSE(bar.UseSp(12, 3));
  // Asks for three blocks from position 0, which holds a 0. The two 1s are removed although the
  // call fails, so the 4 lands at position 1 next.
  EXPECT_FALSE(bar.UseBlock(12, 3, 0));  // But the two of hers are gone.
  bar.Cackle();
  EXPECT_TRUE(bar.UseSp(12, 1));
  EXPECT_EQ(bar.ToString(), "[0] <- []");
  // A run of no blocks takes nothing, wherever it starts.
  EXPECT_TRUE(bar.UseBlock(11, 0, 5));
  EXPECT_EQ(bar.GetBlockTypeForPos(1), 1);
  EXPECT_EQ(bar.GetSpForPos(1), 4);

  // A special block of a unit outside the team is queued as kind -1, once, and no use of that unit matches it.
  EXPECT_TRUE(bar.GenSp(99));
  EXPECT_FALSE(bar.GenSp(99));
  EXPECT_TRUE(bar.Cackle());
  EXPECT_EQ(bar.ToString(), "[0,-1] <- []");
  EXPECT_FALSE(bar.UseSp(99, 1));
}

TEST_F(BattleRecord, ABagDealsEveryKindBeforeItRepeats) {
  const auto generator = std::make_shared<MersenneTwister>(5);
  ShuffleBox bag(4, 2, generator);
  std::vector<int> dealt(8);
  for (int& kind : dealt) kind = bag.Get();
  EXPECT_THAT(dealt, testing::UnorderedElementsAre(0, 0, 1, 1, 2, 2, 3, 3));

  std::mt19937 twin(5);
  // Shuffling eight entries takes seven draws and dealing them takes none, so the bag's generator
  // and a standard one with the same seed agree on the eighth number.
  twin.discard(7);
  EXPECT_EQ(generator->NextUInt32(), twin());

  // Shuffled again, the bag starts over; a swap trades two of its entries.
  bag.shuffle();
  twin.discard(7);
  EXPECT_EQ(generator->NextUInt32(), twin());
  const int first = bag.Get();
  // The entry just dealt moves from 0 to 1, the next position to deal, so the same kind comes out
  // again.
  bag.swap(0, 1);
  EXPECT_EQ(bag.Get(), first);
  // The eight entries have the indexes 0 to 7.
  EXPECT_THROW(bag.swap(0, 8), std::out_of_range);
}

}  // namespace
}  // namespace vorda
