#include "story/panels/story_item_cell.h"

#include <gmock/gmock.h>

#include "engine/object/reflection.h"
#include "ui/widgets/animation/cb_animation_view.h"

namespace vorda {
namespace {

// Content reaches the moving part of a choice as the animation view that it is, not as a bare transform.
TEST(StoryChoiceCell, ItsMovingPartIsAnAnimationView) {
  const engine::Class::Member* animator = engine::GetClass("StoryItemCell").FindField("animator");
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator->field->type, &engine::TypeOf<Handle<CBAnimationView>>());
}

}  // namespace
}  // namespace vorda
