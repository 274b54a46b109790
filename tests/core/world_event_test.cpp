/*
 * Checks events sent by name, both through the shared WorldEvent and through dispatchers of a
 * test's own. A dispatch borrows an event from its dispatcher's pool, fills one of the payload
 * fields, calls the listeners in order of registration and gives the event back. The tests cover
 * what happens when listeners register, clear, dispatch again or throw in the middle of this, and
 * which members scripts can look up by name.
 */
#include "core/events/world_event.h"

#include <gmock/gmock.h>

#include "core/events/cb_event_dispatcher.h"
#include "engine/object/reflection.h"

namespace vorda {
namespace {

using testing::ElementsAre;

struct Listener : engine::Object {
  void Hear(const CBEvent& event) { heard.push_back(event); }
  // Holds copies, since the dispatcher reuses its events once a dispatch is over.
  std::vector<CBEvent> heard;
};

TEST(WorldEvent, EachPayloadHasItsField) {
  Listener listener;
  WorldEvent::RegisterEvent("e", Bind(&listener, &Listener::Hear));
  WorldEvent::Dispatcher("e", 5);
  WorldEvent::Dispatcher("e", {1, "two"});
  WorldEvent::Dispatcher("e", true);
  WorldEvent::Dispatcher("e", "text");
  WorldEvent::Dispatcher(CBEvent{.ID = "e", .IntBody = 9});
  // Nobody listens to this name, so five events are heard and not six.
  WorldEvent::Dispatcher("other");

  const std::vector<CBEvent>& heard = listener.heard;
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].IntBody, 5);
  EXPECT_FALSE(heard[0].Body.HasValue());
  EXPECT_TRUE(heard[0].sender->HasRegister(heard[0].ID));
  EXPECT_EQ(heard[1].objs.at(1).Get<std::string>(), "two");
  EXPECT_TRUE(heard[2].Body.Get<bool>());
  // The 5 and the list of the earlier events must not show through in a reused one.
  EXPECT_TRUE(heard[2].IntBody == 0 && heard[2].objs.empty());
  EXPECT_EQ(heard[3].Body.Get<std::string>(), "text");
  EXPECT_EQ(heard[4].IntBody, 9);
}

TEST(WorldEvent, RegistrationsAreCounted) {
  CBEventDispatcher model;
  Listener listener;
  for (int i = 0; i < 2; ++i) model.RegisterEvent("e", Bind(&listener, &Listener::Hear));
  for (int i = 0; i < 3; ++i) {
    model.Dispatch("e");
    // Each round makes a new binding that must equal the registered one, and takes away a single
    // registration. The rounds therefore hear 2, 1 and 0 events, and the last removal finds
    // nothing to remove.
    model.UnRegisterEvent("e", Bind(&listener, &Listener::Hear));
  }
  EXPECT_EQ(listener.heard.size(), 2u + 1u);
  EXPECT_FALSE(model.HasRegister("e"));
}

TEST(WorldEvent, ADispatchRunsTheListItBeganWith) {
  std::vector<int> calls;
  WorldEvent::RegisterEvent("e", [&](const CBEvent&) {
    // Clears the list that is being run. The nested dispatch then finds only the new listener and
    // notes 2, after which the outer one goes on with its old list and notes 1.
    WorldEvent::Clear();
    WorldEvent::RegisterEvent("e", [&](const CBEvent& inner) { calls.push_back(inner.IntBody); });
    WorldEvent::Dispatcher("e", 2);
  });
  WorldEvent::RegisterEvent("e", [&](const CBEvent& outer) { calls.push_back(outer.IntBody); });
  WorldEvent::Dispatcher("e", 1);
  EXPECT_THAT(calls, ElementsAre(2, 1));
}

TEST(WorldEvent, AFailureEndsThatDispatchOnly) {
  Listener listener;
  WorldEvent::RegisterEvent("e", [](const CBEvent& event) {
    if (event.IntBody == 1) throw std::runtime_error("refused");
  });
  WorldEvent::RegisterEvent("e", Bind(&listener, &Listener::Hear));
  // The exception reaches the caller and the second listener is skipped; the next dispatch runs
  // normally, so one event is heard.
  EXPECT_THROW(WorldEvent::Dispatcher("e", 1), std::runtime_error);
  WorldEvent::Dispatcher("e");
  EXPECT_EQ(listener.heard.size(), 1u);
}

TEST(WorldEvent, ScriptsReachTheListenersOfEachName) {
  // Scripts look these members up by name, so renaming one breaks them without a compile error.
  EXPECT_TRUE(engine::ClassOf<CBEventRegister>().FindField("_map"));
  const engine::Class& entry = engine::ClassOf<CBEventRegister::dispatcher>();
  EXPECT_TRUE(entry.FindField("_call"));
  for (const char* method : {"Add", "Remove", "Clear", "Empty", "Dispatch"}) {
    EXPECT_FALSE(entry.FindMethods(method).methods.empty()) << method;
  }
}

// A dispatcher's own pool, as scripts find it under its name.
const ObjectPool<CBEvent>& EventPoolOf(CBEventDispatcher& model) {
  // Goes from the dispatcher to its store and from there to the pool, by address. The result
  // points into the model and is valid only as long as that lives.
  void* const store = engine::ClassOf<CBEventDispatcher>().FindField("_dispatcher")->field->AddressIn(&model);
  const engine::Class::Member* const pool = engine::ClassOf<CBEventRegister>().FindField("_eventPool");
  if (!pool) throw std::logic_error("no _eventPool");
  return *static_cast<const ObjectPool<CBEvent>*>(pool->field->AddressIn(store));
}

TEST(WorldEvent, EachDispatcherLendsEventsFromItsOwnPoolThatAFailureDoesNotGetBack) {
  CBEventDispatcher model;
  const ObjectPool<CBEvent>& pool = EventPoolOf(model);
  model.Dispatch("unheard");
  EXPECT_EQ(pool.countAll(), 0) << "a name without listeners takes no event";

  model.RegisterEvent("e", [&](const CBEvent& event) {
    // The outer event is still on loan here, so the nested dispatch needs a second one. The next
    // round reuses both, which keeps the total at 2.
    if (event.IntBody == 1) model.Dispatch("e", 2);
    if (event.IntBody == 3) throw std::runtime_error("refused");
  });
  model.Dispatch("e", 1);
  model.Dispatch("e", 1);
  EXPECT_EQ(pool.countAll(), 2) << "one for each level of nesting";
  EXPECT_EQ(pool.countInactive(), 2);

  // The event lost in the failure still counts in the total, which stays 2, but is no longer there
  // to lend.
  EXPECT_THROW(model.Dispatch("e", 3), std::runtime_error);
  EXPECT_EQ(pool.countInactive(), 1) << "the failed dispatch's event is dropped";
  CBEventDispatcher other;
  other.RegisterEvent("e", [](const CBEvent&) {});
  other.Dispatch("e");
  EXPECT_EQ(EventPoolOf(other).countAll(), 1);
  EXPECT_EQ(pool.countAll(), 2);
}

}  // namespace
}  // namespace vorda
