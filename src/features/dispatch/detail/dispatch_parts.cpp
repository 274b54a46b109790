/*
 * Finds parts of interface templates by path and sets their text, picture, visibility or tap
 * action. The path helpers all go through Part and do nothing, or return null, when the object or
 * component is absent, so callers can chain them without checks. ShowHead turns a home location
 * into a head picture, and TellGuide passes events to the tutorial.
 */
#include "features/dispatch/detail/dispatch_parts.h"

#include "assets/pictures.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/guide/guide_manager.h"

namespace vorda::dispatch {

Handle<GameObject> Part(Handle<GameObject> root, std::string_view path) {
  // A null root comes back as null, which is what lets the other helpers pass on whatever they
  // were given.
  if (!root || path.empty()) return root;
  const Handle<Transform> found = root->GetTransform()->Find(path);
  return found ? found->GetGameObject() : nullptr;
}

Handle<engine::Text> TextAt(Handle<GameObject> root, std::string_view path) {
  const Handle<GameObject> part = Part(root, path);
  return part ? part->GetComponent<engine::Text>() : nullptr;
}

Handle<engine::Image> ImageAt(Handle<GameObject> root, std::string_view path) {
  const Handle<GameObject> part = Part(root, path);
  return part ? part->GetComponent<engine::Image>() : nullptr;
}

void Show(Handle<GameObject> root, std::string_view path, bool shown) {
  if (const Handle<GameObject> part = Part(root, path)) part->SetActive(shown);
}

void SetText(Handle<GameObject> root, std::string_view path, const std::string& text) {
  if (const Handle<engine::Text> label = TextAt(root, path)) label->SetText(text);
}

void OnTap(Handle<GameObject> root, std::string_view path, Action<> action) {
  const Handle<GameObject> part = Part(root, path);
  const Handle<engine::Button> button = part ? part->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // Callers may bind the same button at each opening; without the clearing, one tap would run the
  // action once for every earlier binding.
  button->onClick.Clear();
  if (action) button->onClick.Add(std::move(action));
}

void ShowHead(Handle<engine::Image> image, int honjinID) {
  // Follows location, heroine and series in turn; a gap anywhere leaves the picture as it was. A
  // series named "abc" gives "UIMain/Img/Head/abc_head".
  const HonJinConfig* place = HonJinConfig::_()->GetData(honjinID);
  if (!image || !place || !place->HC || !place->HC->seriesConfig) return;
  UtilGame::ShowImage(image, Format(kHeadPath, place->HC->seriesConfig->name));
}

void TellGuide(std::string_view event, std::string text, Handle<GameObject> target) {
  if (GuideManager::IsGuideOver()) return;
  WorldEvent::Dispatcher(event,
                         Any(GuideManager::GuideTrigger(GuideManager::TriggerType::InitOver, std::move(text), target)));
}

}  // namespace vorda::dispatch
