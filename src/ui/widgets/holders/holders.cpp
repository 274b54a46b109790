/*
 * Looks up images, colours and sprites by number, with a checked `at` in each `Item` and through
 * `GetAt` in `RewardBox`.
 */
#include "ui/widgets/holders/holders.h"

#include "core/util/collections.h"
#include "engine/ui/canvas/image.h"

namespace vorda {

Handle<engine::Image> ImageMono::Item(int index) const { return list.at(index); }

Handle<RectTransform> ImageMono::rectTransform() const { return RectTransform::Of(GetGameObject()); }

Color ColorMono::Item(int index) const { return sprite.at(index); }

Handle<engine::Sprite> SpriteMono::Item(int index) const { return sprite.at(index); }

void RewardBox::OnAfterLoad() {
  // `SetState` writes straight to `target`, so a box without one needs an image on its own object.
  if (!target) target = GetComponent<engine::Image>();
}

void RewardBox::SetState(int index) { target->SetSprite(ExtentionBase::GetAt(list, index)); }

}  // namespace vorda
