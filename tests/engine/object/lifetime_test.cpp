/*
 * Checks how handles, bound actions, signals and globals behave when the objects behind them go
 * away. An object let go of by its owner is first retired and is freed only by FreeRetiredObjects,
 * and the tests look at both stages. Signals rest on the comparison of actions, since Remove finds
 * its entry by equality.
 */
#include <gmock/gmock.h>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "engine/object/handle.h"
#include "engine/object/signal.h"

namespace engine {
namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

struct Named {
  virtual ~Named() = default;
  std::string name = "bell";
};

// With Named first, the Counter part usually lies at an offset within the object, so casts between
// the two must adjust the pointer.
struct NamedCounter : Named, Counter {};

TEST(Handle, IsAbsentOnceDeadButUsableUntilFreed) {
  auto owner = MakeOwned<Counter>();
  const Handle<Counter> handle = owner;
  EXPECT_TRUE(handle);

  owner.reset();
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
  // The object is retired but not yet freed, so the call works although the handle already tests
  // false.
  EXPECT_NO_THROW(handle->Add(1));

  FreeRetiredObjects();
  EXPECT_THROW(handle->Add(1), NullError);
  EXPECT_THROW(Handle<Counter>()->Add(1), NullError);
}

TEST(Handle, DoesNotFindTheNextObjectInItsSlot) {
  Handle<Counter> stale;
  {
    Counter first;
    stale = &first;
  }
  Counter second;
  // Unless the second object reuses the slot, the checks below would prove nothing.
  ASSERT_EQ(second.Id().index, stale.Id().index);
  EXPECT_FALSE(stale);
  EXPECT_FALSE(stale == &second);
}

TEST(Handle, ConvertsAcrossBasesAndInterfaces) {
  NamedCounter both;
  Counter plain;
  const Handle<Object> object = &both;
  EXPECT_EQ(object.As<Named>()->name, "bell");
  EXPECT_EQ(object.As<NamedCounter>().Get(), &both);
  EXPECT_TRUE(object == Handle<Named>(&both));
  EXPECT_FALSE(Handle<Object>(&plain).As<Named>());
}

TEST(Action, ComparesByObjectAndMethod) {
  NamedCounter a, b;
  const Action<int> add = Bind(&a, &Counter::Add);
  EXPECT_TRUE(add == Bind(static_cast<Counter*>(&a), &Counter::Add));
  EXPECT_FALSE(add == Bind(&a, &Counter::Subtract));
  EXPECT_FALSE(add == Bind(&b, &Counter::Add));
}

TEST(Action, IsSkippedOnceItsOwnerIsFreed) {
  auto owner = MakeOwned<Counter>();
  int calls = 0;
  const Action<> action = Bind(owner.get(), [&] { ++calls; });
  owner.reset();
  // This call still runs, as the owner is only retired; the one after freeing is skipped.
  action();
  FreeRetiredObjects();
  action();
  EXPECT_EQ(calls, 1);
}

TEST(Action, MayOverwriteItselfWhileRunning) {
  std::string seen;
  Action<> action;
  action = [&, text = std::string(100, 'x')] {
    // The assignment drops the function that is running, yet its captured text is read on the next
    // line.
    action = nullptr;
    seen = text;
  };
  action();
  EXPECT_EQ(seen, std::string(100, 'x'));
}

TEST(Signal, CallsTheListAsItStoodAndRemovesOneOccurrence) {
  Counter counter;
  Signal<int> signal;
  signal.Add([&](int) { signal.Remove(Bind(&counter, &Counter::Add)); });
  signal.Add(Bind(&counter, &Counter::Add));
  signal.Add(Bind(&counter, &Counter::Add));
  // The first call reaches both Adds although one is removed meanwhile, the second reaches the one
  // left, the third none: 200 + 10 + 0.
  signal(100);
  signal(10);
  signal(1);
  EXPECT_EQ(counter.total, 210);
}

TEST(Global, IsMadeAnewAfterAReset) {
  Global<Counter>().Add(5);
  EXPECT_EQ(Global<Counter>().total, 5);
  ResetGlobals();
  EXPECT_EQ(Global<Counter>().total, 0);
}

}  // namespace
}  // namespace engine
