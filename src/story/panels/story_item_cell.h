#pragma once

#include <memory>

#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/cells/cb_item_cell.h"
#include "ui/widgets/animation/cb_animation_view.h"

namespace vorda {

class StoryItem;

/// One choice of a branch: the branch story's name, which slides and fades in a little later than the one above it.
class StoryItemCell : public CBItemCell<std::shared_ptr<StoryItem>> {
 public:
  /// Seconds between the entrances of neighbouring choices.
  static constexpr float kStagger = 0.3f;

  BIND Handle<CBAnimationView> animator;
  BIND Handle<engine::Text> storyName;
  BIND Handle<CBBridgeButton> Backframe;

 protected:
  void OnReady() override;
  void onActive() override;
  void onUpdate() override;
  void onTemplate(const std::shared_ptr<StoryItem>& value) override;

 private:
  void PlayEntrance();
  void OnSelected();

  float _delay = 0;
};

}  // namespace vorda
