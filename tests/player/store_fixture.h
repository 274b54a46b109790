#pragma once

#include <gmock/gmock.h>

#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "support/player.h"
#include "support/time_zone.h"

namespace vorda {

using testing::ElementsAre;
using testing::IsEmpty;

/// The veteran, logged in. A test may change `snapshot` and log in again.
class StoreTest : public testing::Test {
 protected:
  void Reload() { store->Init(snapshot); }

  // The store's days, weeks and months are those of the device's clock; here it is on UTC.
  test::TimeZone zone{"UTC0"};
  Game::PlayerWrap snapshot = test::SampleSnapshot("veteran");
  Handle<PlayerResources> store = test::LogInAs(snapshot);
};

/// One value of each object of a list, to match its order against.
auto Each(const auto& objects, auto value) {
  std::vector<std::remove_cvref_t<decltype(std::invoke(value, *objects.front()))>> values;
  for (const auto& object : objects) values.push_back(std::invoke(value, *object));
  return values;
}

}  // namespace vorda
