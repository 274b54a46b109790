/*
 * Shows one choice of a story and announces it when it is tapped. The content is hidden when the
 * cell becomes active; onTemplate then sets a delay that grows with the cell's index, and onUpdate
 * counts it down and plays the entrance once, so the choices come in one after another.
 */
#include "story/panels/story_item_cell.h"

#include "core/events/world_event.h"
#include "engine/object/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "story/script/story_item.h"

namespace vorda {

void StoryItemCell::OnReady() {
  CBItemCell::OnReady();
  Backframe->AddClickEvent(Bind(this, &StoryItemCell::OnSelected));
}

void StoryItemCell::onActive() {
  CBItemCell::onActive();
  animator->Source()->SetActive(false);
}

void StoryItemCell::onTemplate(const std::shared_ptr<StoryItem>& value) {
  CBItemCell::onTemplate(value);
  if (!value) {
    // Stops a countdown left from an earlier item, so an empty cell does not play its entrance.
    SetActiveUpdate(false);
    return;
  }
  storyName->SetText(value->Name);
  SetActiveUpdate(true);
  // Cell 0 enters at its first update with time passed, and cell 2 waits for twice kStagger.
  _delay = static_cast<float>(Index) * kStagger;
}

void StoryItemCell::onUpdate() {
  CBItemCell::onUpdate();
  _delay -= engine::Time::Delta();
  if (_delay >= 0) return;
  // Updates are switched off first, or the entrance would start again at each frame.
  SetActiveUpdate(false);
  PlayEntrance();
}

void StoryItemCell::PlayEntrance() {
  animator->Source()->SetActive(true);
  const Handle<Transform> moving = animator->Source()->GetTransform();
  // Starts 50 units to the left and slides into place in half a second, while the frame and the
  // name fade in over the same time.
  moving->SetLocalPosition({-50, 0, 0});
  engine::Tweens::LocalMove(moving, {0, 0, 0}, 0.5f)->SetEase(engine::Ease::Linear);
  if (const auto frame = Backframe->Source()->GetComponent<engine::Image>()) {
    frame->SetColor({1, 1, 1, 0});
    engine::Tweens::Recolor(frame, {1, 1, 1, 1}, 0.5f);
  }
  storyName->SetColor({0, 0, 0, 0});
  engine::Tweens::Recolor(storyName, {1, 1, 1, 1}, 0.5f);
}

// The cell decides nothing itself: it passes on its whole item, and the listeners of the event act
// on the choice.
void StoryItemCell::OnSelected() { WorldEvent::Dispatcher(EventConfig::STORY_TALK_SELECTED_EVENT, Any(Template())); }

}  // namespace vorda
