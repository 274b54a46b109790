/*
 * Colours a board of hero images by whether the player has growth data for each, and works out
 * which hero a press is meant for. Load gathers the images and gives each a press handler; a press
 * then walks through everything under the finger until an image accepts it by its pixel. The
 * result is left in pressedHeroID.
 */
#include "features/growth/grow_road_content.h"

#include "core/text/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "features/growth/grow_road_mgr.h"

namespace vorda {
namespace {

/// An image is named by its hero's id.
int HeroOf(const engine::Image& image) { return ExtentionBase::ToInt(image.GetGameObject()->Name()); }

}  // namespace

void GrowRoadContent::Load() {
  images = GetComponentsInChildren<engine::Image>();
  for (const Handle<engine::Image> image : images) image->SetColor(Color::kBlack);
  for (const Handle<engine::Image> image : images) {
    AddDownEvent(image);
    if (GrowRoadMgr::Instance()->GetHeroData(HeroOf(*image))) image->SetColor(Color::kWhite);
  }
}

void GrowRoadContent::AddDownEvent(Handle<engine::Image> image) {
  engine::EventTrigger& trigger = *image->GetGameObject()->GetOrAddComponent<engine::EventTrigger>();
  // Dropping old entries keeps a second Load from handling one press twice.
  trigger.ClearEntries();
  trigger.AddEntry(engine::EventTriggerType::PointerDown, Bind(this, &GrowRoadContent::TouchDown));
}

void GrowRoadContent::TouchDown(const engine::UiPointerEvent& eventData) {
  for (const engine::UiHit& hit : engine::GraphicRaycaster::RaycastAll(eventData.position)) {
    const Handle<engine::Image> image = hit.object->GetComponent<engine::Image>();
    if (image && OnMouseMove(eventData.position, image)) return;
  }
}

// Only a fully opaque pixel counts, so the transparent corners of a portrait let the press through to its neighbour.
bool GrowRoadContent::OnMouseMove(engine::Vector2 position, Handle<engine::Image> image) {
  const Handle<engine::Canvas> canvas = image->GetGameObject()->GetComponentInParent<engine::Canvas>(true);
  const Handle<engine::Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
  const std::optional<engine::Vector2> local = image->GetRectTransform()->ScreenToLocal(position, camera);
  if (!local) return false;
  // Stored before the pixel test, so it also changes for an image that is then rejected.
  end = *local;
  const Handle<engine::Sprite> sprite = image->GetSprite();
  if (!sprite || !sprite->texture) return false;

  const engine::Bitmap pixels = sprite->texture->ReadPixels();
  // Shifts a centre-based position to pixel columns: in a texture 200 wide, -100 becomes 0 and 50
  // becomes 150. This relies on the image's origin being its centre and one local unit matching
  // one pixel.
  const int x = static_cast<int>(end.x + pixels.Width() / 2.0f);
  const int y = static_cast<int>(end.y + pixels.Height() / 2.0f);
  if (x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height()) return false;
  // Rows of a bitmap run downward; the local y axis points up.
  if (pixels.At(x, pixels.Height() - 1 - y).a < 255) return false;

  // Written only on a hit, so a press on empty space keeps the previous hero.
  pressedHeroID = HeroOf(*image);
  return true;
}

}  // namespace vorda
