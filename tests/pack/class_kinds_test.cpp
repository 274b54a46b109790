/*
 * Checks that class questions get the same answers from a written-out description as from the real
 * classes. A Learnt object replaces the source of IsA's answers for as long as it lives, so each
 * test asks inside its scope and compares with answers from outside.
 */
#include "pack/class_kinds.h"

#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace pack::ClassKinds {
namespace {

using namespace engine;

TEST(ClassKinds, ADescriptionOfTheClassesAnswersAsTheClassesDo) {
  const std::string_view names[] = {"Signboard", "test::Signboard", "Image",  "engine::RectTransform",
                                    "Transform", "Template",        "Nothing"};
  const Class* bases[] = {&ClassOf<Transform>(), &ClassOf<UiComponent>(), &ClassOf<Component>()};
  std::vector<bool> here, learnt;
  for (const std::string_view name : names) {
    for (const Class* base : bases) here.push_back(IsA(name, *base));
  }
  {
    // The description goes through binary JSON and back, so anything lost in that form would show
    // up as a different answer.
    const Learnt description(Json::ParseBinary(Json::WriteBinary(Describe())));
    for (const std::string_view name : names) {
      for (const Class* base : bases) learnt.push_back(IsA(name, *base));
    }
  }
  EXPECT_EQ(learnt, here);
  // Without this, two lists holding nothing but false would also pass as equal.
  EXPECT_THAT(here, testing::Contains(true));
}

TEST(ClassKinds, ALearntClassNeedNotBeHere) {
  {
    const Learnt description(Data::Map{{"Gauge", Data::List{"vorda::Gauge", "engine::UiComponent"}}});
    EXPECT_TRUE(IsA("Gauge", ClassOf<UiComponent>()));
    EXPECT_FALSE(IsA("Gauge", ClassOf<Transform>()));
    EXPECT_FALSE(IsA("Image", ClassOf<UiComponent>()));  // Only what was learnt counts.
  }
  // Leaving the scope brings the real classes back: Gauge is unknown again and Image is known.
  EXPECT_FALSE(IsA("Gauge", ClassOf<UiComponent>()));
  EXPECT_TRUE(IsA("Image", ClassOf<UiComponent>()));
}

}  // namespace
}  // namespace pack::ClassKinds
