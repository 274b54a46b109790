/*
 * Covers object pools, the pooled list, the fixed-size parameter buffer, the unordered pair, hash
 * combining, the state machine and the combination helpers. Pooled objects come back through an
 * explicit release or when their handle is destroyed, and several tests depend on a temporary
 * handle being returned at the end of its statement. Many expected values pin an exact order or
 * number, so a change of algorithm that is otherwise correct can still fail here.
 */
#include <gmock/gmock.h>

#include <unordered_set>

#include "core/containers/algo.h"
#include "core/containers/finite_state_machine.h"
#include "core/containers/pair.h"
#include "core/containers/params_buffer.h"
#include "core/containers/pool_list.h"
#include "engine/object/random.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Copies only the elements in use, not the empty slots behind them.
template <class T>
std::vector<T> Items(const ParamsBuffer<T>& buffer) {
  return {buffer.begin(), buffer.end()};
}

TEST(ObjectPool, HandsOutTheLastReleasedObjectAndRunsItsHooks) {
  // The hooks append a letter to the string itself, so each object carries its own history: g for
  // handed out, r for released.
  ObjectPool<std::string> pool([](std::string& log) { log += "g"; }, [](std::string& log) { log += "r"; });
  Pooled<std::string> a = pool.Get();
  // The temporary handle dies with this statement, which releases the second object as "gbr" while
  // a stays on loan.
  pool.Get()->append("b");
  EXPECT_EQ(pool.countActive(), 1);
  EXPECT_EQ(pool.countInactive(), 1);

  const std::string* first = a.get();
  pool.Release(std::move(a));
  // The object released last comes first, so this is a's, now "grg". Because it stays on loan, the
  // next Get reaches the older one, "gbrg".
  const Pooled<std::string> again = pool.Get();
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(*again, "grg");
  EXPECT_EQ(*pool.Get(), "gbrg");
  EXPECT_EQ(pool.countAll(), 2);
}

TEST(ObjectPool, SharedPoolsReturnEmptyObjectsWithTheirCapacity) {
  // The handle goes back at the end of the line, so the calls below meet the same list: emptied,
  // but with its storage kept.
  ListPool<int>::Get()->resize(100);
  EXPECT_TRUE(ListPool<int>::Get()->empty());
  EXPECT_GE(ListPool<int>::Get()->capacity(), 100u);

  HashSetPool<int>::Get()->insert(1);
  EXPECT_TRUE(HashSetPool<int>::Get()->empty());

  struct Hit : Poolable<Hit> {
    void Clear() override { damage = 0; }
    int damage = 0;
  };
  Hit::Get()->damage = 9;
  EXPECT_EQ(Hit::Get()->damage, 0);
}

TEST(PoolList, AWalkVisitsWhatIsAppendedDuringIt) {
  auto list = PoolList<int>::Get();
  list->Add(1);
  // The end is looked up again at each step: visiting 1 appends 2, and so on until 4 appends
  // nothing.
  list->ForEach([&](int n) {
    if (n < 4) list->Add(n + 1);
  });
  EXPECT_TRUE(list->Remove(2));
  EXPECT_FALSE(list->Remove(2));
  EXPECT_THAT(*list, ElementsAre(1, 3, 4));
  EXPECT_FALSE(list->IsReadOnly());
  EXPECT_THROW(list->IsSynchronized(), std::logic_error);
  EXPECT_THROW(list->IsFixedSize(), std::logic_error);
  EXPECT_THROW((*list)[3], std::out_of_range);
  EXPECT_THROW((*list)[-1], std::out_of_range);
}

TEST(PoolList, ComesBackEmptyWithTheCapacityItReached) {
  auto list = PoolList<int>::Get();
  const PoolList<int>* first = list.get();
  list->AddRange(std::vector{1, 2, 3});
  PoolList<int>::Release(std::move(list));
  const auto again = PoolList<int>::Get();
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(again->Count(), 0);
  EXPECT_GE(again->Capacity(), 3);

  // A list the caller made can be released too; the pool takes ownership and lends it out like its
  // own.
  auto made = std::make_unique<PoolList<int>>(std::vector{4});
  const PoolList<int>* madeFirst = made.get();
  PoolList<int>::Release(std::move(made));
  const auto lent = PoolList<int>::Get();
  EXPECT_EQ(lent.get(), madeFirst);
  EXPECT_EQ(lent->Count(), 0);

  const PoolList<int> roomy(8);
  EXPECT_EQ(roomy.Count(), 0);
  EXPECT_GE(roomy.Capacity(), 8);
}

TEST(PoolList, SearchesAnswerMinusOneOrTheDefaultAndRangesOutsideThrow) {
  PoolList<int> list{5, 1, 4, 1, 3};
  const auto isOne = [](int n) { return n == 1; };
  const auto isNine = [](int n) { return n == 9; };
  EXPECT_EQ(list.IndexOf(1), 1);
  EXPECT_EQ(list.IndexOf(1, 2), 3);
  // The third argument is a length, so only index 2, holding 4, is searched.
  EXPECT_EQ(list.IndexOf(1, 2, 1), -1);
  EXPECT_EQ(list.LastIndexOf(1), 3);
  EXPECT_EQ(list.LastIndexOf(1, 2), 1);
  EXPECT_EQ(list.LastIndexOf(1, 2, 1), -1);
  EXPECT_EQ(list.FindIndex(2, isOne), 3);
  EXPECT_EQ(list.FindLastIndex(isOne), 3);
  // Backward searches count down from the start: two elements from index 2 are indexes 2 and 1.
  EXPECT_EQ(list.FindLastIndex(2, 2, isOne), 1);
  EXPECT_EQ(list.Find(isNine), 0);
  EXPECT_EQ(list.FindLast([](int n) { return n > 3; }), 4);
  EXPECT_THAT(list.FindAll(isOne), ElementsAre(1, 1));
  EXPECT_TRUE(list.Exists(isOne));
  EXPECT_FALSE(list.TrueForAll(isOne));
  // Over no elements the predicate cannot fail, so the answer is true.
  EXPECT_TRUE(PoolList<int>().TrueForAll(isOne));
  EXPECT_EQ(PoolList<int>().LastIndexOf(1), -1);

  EXPECT_THROW(list.IndexOf(1, 6), std::out_of_range);
  // Start 3 plus length 3 reaches past the five elements.
  EXPECT_THROW(list.IndexOf(1, 3, 3), std::out_of_range);
  // Going back from index 2 there are only three elements, so a length of 4 is refused.
  EXPECT_THROW(list.LastIndexOf(1, 2, 4), std::out_of_range);
  EXPECT_THROW(list.FindLastIndex(5, isOne), std::out_of_range);
  EXPECT_THROW(list.FindLastIndex(-1, isOne), std::out_of_range);
  EXPECT_THROW(list.LastIndexOf(1, -1, 0), std::out_of_range);
  EXPECT_THROW(PoolList<int>().LastIndexOf(1, 0), std::out_of_range);
  // On an empty list, -1 is an accepted start for a backward search, while 0 throws.
  EXPECT_EQ(PoolList<int>().LastIndexOf(1, -1), -1);
  EXPECT_EQ(PoolList<int>().FindLastIndex(-1, 0, isOne), -1);
  EXPECT_THROW(list.Insert(6, 0), std::out_of_range);
  EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
  EXPECT_THROW(list.RemoveRange(4, 2), std::out_of_range);
  EXPECT_THROW(list.SetCapacity(4), std::out_of_range);
  std::vector<int> small(4);
  EXPECT_THROW(list.CopyTo(small), std::out_of_range);
  // The refused calls must leave the list unchanged.
  EXPECT_THAT(list, ElementsAre(5, 1, 4, 1, 3));
}

TEST(PoolList, ChangesInPlace) {
  PoolList<int> list{5, 1, 4};
  // Inserting at the index equal to the count appends.
  list.Insert(3, 9);
  list.InsertRange(0, std::vector{7, 8});
  list.RemoveAt(2);
  EXPECT_THAT(list, ElementsAre(7, 8, 1, 4, 9));
  list.RemoveRange(0, 2);
  list.Reverse(1, 2);
  EXPECT_THAT(list, ElementsAre(1, 9, 4));
  EXPECT_EQ(list.RemoveAll([](int n) { return n > 3; }), 2);
  // The list is its own source here: the one element left, 1, has to be doubled without reading
  // moved storage.
  list.AddRange(list);
  list.Add(0);
  list.Sort();
  EXPECT_THAT(list, ElementsAre(0, 1, 1));
  EXPECT_EQ(list.BinarySearch(1), 1);
  // A missing value gives the complement of the place where it would be inserted: 2 belongs at
  // index 3, so the result is ~3, or -4.
  EXPECT_EQ(list.BinarySearch(2), ~3);
  EXPECT_EQ(list.BinarySearch(-1), ~0);
  list.Sort([](int a, int b) { return b - a; });
  EXPECT_THAT(list, ElementsAre(1, 1, 0));
  // The search needs the comparison the list was sorted by, here the descending one.
  EXPECT_EQ(list.BinarySearch(0, [](int a, int b) { return b - a; }), 2);
  std::vector<int> copy(4, -1);
  list.CopyTo(copy, 1);
  EXPECT_THAT(copy, ElementsAre(-1, 1, 1, 0));
  list.SetCapacity(10);
  EXPECT_EQ(list.Capacity(), 10);
  list.Clear();
  list.TrimExcess();
  EXPECT_EQ(list.Count(), 0);
}

TEST(PoolList, AnEnumeratorReadsTheListAsItIsAtEachStep) {
  PoolList<int> list{1, 2};
  auto walk = list.GetEnumerator();
  EXPECT_EQ(walk.Current(), 0);
  ASSERT_TRUE(walk.MoveNext());
  list.Add(3);
  list.RemoveAt(0);
  // Current still gives 1, the value taken at the last step, although that element is gone. The
  // list is now {2, 3} and the walk goes on at index 1, so it skips 2.
  std::vector<int> seen{walk.Current()};
  while (walk.MoveNext()) seen.push_back(walk.Current());
  EXPECT_THAT(seen, ElementsAre(1, 3));
  EXPECT_EQ(walk.Current(), 0);
  EXPECT_FALSE(walk.MoveNext());
  walk.Reset();
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(walk.Current(), 2);
}

TEST(ParamsBuffer, KeepsUnusedSlotsEmptyAndRefusesASeventeenth) {
  ParamsBuffer<int> buffer{1, 2, 3, 4, 5};
  buffer.RemoveAt(1);
  // Four elements are left, so index 4 is outside and the call changes nothing.
  buffer.RemoveAt(4);
  EXPECT_EQ(buffer.ToString(), "{1,3,4,5,}");
  EXPECT_EQ(buffer[4], 0);
  buffer.TrimTail(2);
  EXPECT_EQ(buffer[2], 0);
  EXPECT_EQ(buffer[16], 0);
  EXPECT_EQ(buffer.ElementAtOrDefault(-1), 0);

  // Parentheses give a length of 15 empty elements; braces would make a single element of value
  // 15.
  ParamsBuffer<int> almostFull(15);
  EXPECT_TRUE(almostFull.Add(7));
  EXPECT_FALSE(almostFull.Add(8));
  EXPECT_THROW(ParamsBuffer<int>(17), std::out_of_range);
  EXPECT_EQ(ParamsBuffer<int>::Null.Length(), 0);
  EXPECT_EQ(ParamsBuffer<int>::Null[0], 0);
}

TEST(ParamsBuffer, ShufflesWithoutTakingDrawsOfTheGeneralGenerator) {
  engine::Random::Seed(7);
  const int expected = engine::Random::Range(0, 1 << 30);
  // Reseeding replays the same sequence. If the shuffle took even one draw from this generator,
  // the next number would differ from the expected one.
  engine::Random::Seed(7);
  ParamsBuffer<int> targets{1, 2, 3, 4, 5, 6, 7, 8};
  targets.Shuffle();
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
  std::vector<int> items = Items(targets);
  std::ranges::sort(items);
  EXPECT_THAT(items, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(ParamsBuffer, SortLeavesTiesInTheQuicksortsOrder) {
  const auto byTens = [](int a, int b) { return a / 10 - b / 10; };
  ParamsBuffer<int> ties{10, 11, 12, 13};
  ties.Sort(byTens);
  // All four compare as equal, yet move. A partition that swaps equal items gives 13, 12, 11, 10,
  // and swapping within each half then gives this order.
  EXPECT_THAT(Items(ties), ElementsAre(12, 13, 10, 11));

  ParamsBuffer<int> mixed{30, 20, 10, 21, 11};
  mixed.Sort(byTens);
  EXPECT_THAT(Items(mixed), ElementsAre(10, 11, 21, 20, 30));
}

TEST(ParamsBuffer, ShuffleReachesEveryOrder) {
  std::unordered_set<std::string> orders;
  for (int i = 0; i < 300; ++i) {
    ParamsBuffer<int> buffer{1, 2, 3};
    buffer.Shuffle();
    orders.insert(buffer.ToString());
  }
  // Three elements have six orders, and with an even shuffle 300 tries all but surely show each.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(Pair, IgnoresTheOrderOfItsParts) {
  EXPECT_EQ((std::unordered_set<Pair<int, int>>{{1, 2}, {2, 1}, {1, 3}}.size()), 2u);
  EXPECT_EQ((Pair{3, -5}.GetHashCode()), 605);
  EXPECT_NE((Pair{std::string("rig"), 1}), (Pair{std::string("rig"), 2}));
}

template <class... Hashes>
concept Combinable = requires(Hashes... hashes) { HashCodeHelper::CombineHashCodes(hashes...); };
// From two hashes to eight.
static_assert(!Combinable<int32_t> && Combinable<int32_t, int32_t>);
static_assert(Combinable<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>);
static_assert(!Combinable<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>);

TEST(HashCodeHelper, NestsByTheNumberOfHashes) {
  using HashCodeHelper::CombineHashCodes;
  // One step is hash * 33 xor the next hash, wrapping at 32 bits.
  EXPECT_EQ(CombineHashCodes(2147483647, 0), 2147483615);
  // 1 * 33 xor 2 is 35, and 35 * 33 xor 3 is 1152.
  EXPECT_EQ(CombineHashCodes(1, 2, 3), 1152);
  // The first four are combined as two pairs, not one after the other: 35 and 103 give 41316, and
  // then 41316 * 33 is not taken further but the last step yields this value.
  EXPECT_EQ(CombineHashCodes(1, 2, 3, 4, 5), 41313);
  EXPECT_EQ(CombineHashCodes(1, 2, 3, 4, 5, 6, 7), 46176);
  EXPECT_EQ(CombineHashCodes(1, 2, 3, 4, 5, 6, 7, 8), 46216);
}

TEST(FiniteStateMachine, StaysWithoutATransitionAndSeesLaterOnes) {
  enum State { Idle, Run };
  const auto table = std::make_shared<FiniteStateMachine<State>::Transitions>();
  table->insert({{Idle, 1}, Run});
  FiniteStateMachine<State> machine(table, Idle);
  EXPECT_EQ(machine.MoveNext(1), Run);
  // State Run has no entry for command 2, so the machine stays where it is.
  EXPECT_EQ(machine.MoveNext(2), Run);
  table->insert({{Run, 2}, Idle});
  // The table is shared, not copied, so the new entry counts at once. GetNext only looks; the
  // state remains Run.
  EXPECT_EQ(machine.GetNext(2), Idle);
  EXPECT_EQ(machine.currentState, Run);
}

TEST(Algo, ListsChoicesAndOrderingsInTheirFixedOrder) {
  using Lists = std::vector<std::vector<int>>;
  const std::vector<int> elements{1, 2, 4};
  EXPECT_EQ(Algo::MakeCombinations(2, elements), (Lists{{2, 1}, {4, 1}, {2, 4}}));
  EXPECT_THROW(Algo::MakeCombinations(4, elements), std::out_of_range);
  EXPECT_EQ(Algo::MakePermutations(elements),
            (Lists{{1, 2, 4}, {1, 4, 2}, {2, 1, 4}, {2, 4, 1}, {4, 1, 2}, {4, 2, 1}}));
  const std::vector<Algo::FlagValue> flags{Algo::FlagValue(1), Algo::FlagValue(2), Algo::FlagValue(4)};
  // Flags are joined by bitwise or: 1|2, 1|4 and 2|4.
  EXPECT_THAT(Algo::FlagValue::cast(Algo::GetFlagCombs(2, flags)), ElementsAre(3, 5, 6));
  EXPECT_THAT(Algo::FlagValue::cast(Algo::GetFlagCombs(3, flags)), ElementsAre(7));
  EXPECT_THROW(Algo::GetFlagCombs(4, flags), std::out_of_range);
  EXPECT_THROW(Algo::GetFlagCombs(0, {}), std::invalid_argument) << "a fold over no flags";
}

}  // namespace
}  // namespace vorda
