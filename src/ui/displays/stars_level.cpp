/*
 * Draws ratings on a row of star images. StarsLevel splits a star level into finished stars and
 * progress, then picks a sprite for each slot; StarsLevelNext runs the same drawing one level
 * ahead, and PropertyStarsLevel shows whole stars with an optional half.
 */
#include "ui/displays/stars_level.h"

#include <algorithm>

#include "assets/pictures.h"
#include "design/cards/star_levels.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"

namespace vorda {

void StarsLevel::SetCount(int starCount, int maxCount, int nextStar, bool fromNext) {
  int stars = 0;
  int progress = 0;
  UtilGame::GetStarLevel(nextStar != 0 ? nextStar : starCount, stars, progress);
  const int slots = CoreUtils::GetStarLevel(maxCount);

  // A step either completes the last star, or works towards the one after it.
  const bool lightsLast = fromNext && (progress == 0 || !nextBigTag);
  // Level 4 is 2 stars and progress 1, so the tag goes to index 2; level 3 is 2 stars exactly, so
  // it goes to index 1. An index of -1 matches no star.
  const int tagged = progress != 0 ? stars : nextStar == 0 ? stars - 1 : -1;

  for (int k = 0; k < std::ssize(images); ++k) {
    const Handle<engine::Image> star = images[k];
    star->GetGameObject()->SetActive(k < slots);
    if (k >= slots) continue;
    const bool isLit = nextStar != 0 || (lightsLast && k == stars - 1);
    UtilGame::ShowImage(star, k >= stars ? smallFlowerDark : isLit ? smallFlowerLight : smallFlower);
    star->SetColor(Color::kWhite);
    if (fromNext && nextBigTag && k == tagged) {
      nextBigTag->GetTransform()->SetLocalPosition(star->GetTransform()->LocalPosition());
    }
  }
}

void StarsLevel::OnFrame() {
  if (!set && !add) return;
  if (add) ++count;
  // Cleared so that one request draws once.
  set = add = false;
  SetCount(count, max);
}

int StarsLevelNext::SetNextBigLevel(int starLevel, int starMax) {
  SetCount(starLevel + 1, starMax, 0, true);
  return UtilGame::GetLevelByBigStar(CoreUtils::GetStarLevel(starLevel) + 1);
}

void PropertyStarsLevel::SetCount(int count, bool half) {
  // Kept, since a rating below one puts the half star on the first image.
  if (!wholeStar && !images.empty()) wholeStar = images.front()->GetSprite();
  for (int k = 0; k < std::ssize(images); ++k) {
    // The half star follows the whole ones: a count of 3 puts it at index 3.
    const bool isHalf = half && k == std::max(count, 0);
    images[k]->GetGameObject()->SetActive(k < count || isHalf);
    images[k]->SetSprite(isHalf ? sprHalfActive : wholeStar);
  }
}

}  // namespace vorda
