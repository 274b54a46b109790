/*
 * Fills a gem's square with its count, quality picture and star level.
 */
#include "ui/displays/goods/c_good_gem.h"

#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "design/items/item_config.h"
#include "design/weapons/gem_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"

namespace vorda {

// A count of 5 shows "5" on its background; 1, 0 and -3 show no number, and -1 shows "1" without
// the background.
void CGoodGem::Load_GOODS() {
  txtNum->SetText(std::to_string(_Count));
  ExtentionNorra::SetActive(txtNum, _Count >= 2);
  ExtentionNorra::SafeSetActive(numbg, _Count >= 2);
  const GemConfig* gem = GemConfig::_()->GetData(_ItemConfig->ItemID);
  if (gem) {
    UtilGame::ShowImage(imgQua, gem->QualityImg());
    // Must follow ShowImage, since the size comes from the sprite just set.
    imgQua->SetNativeSize();
  }
  txtStarLevel->SetText(gem ? std::to_string(gem->star) : "null");
  if (_Count == 0 || _Count <= -2) ExtentionNorra::SetActive(txtNum, false);
  if (_Count == -1) {
    ExtentionNorra::SetActive(txtNum, true);
    txtNum->SetText("1");
  }
}

}  // namespace vorda
