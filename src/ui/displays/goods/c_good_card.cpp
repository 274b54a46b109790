/*
 * Fills a card's square with its name background, level, stars and either skill text or the equip
 * mark, taken from the extra values given to the load, with defaults for those left out.
 */
#include "ui/displays/goods/c_good_card.h"

#include <memory>

#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "design/cards/card_config.h"
#include "design/items/item_config.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "player/card.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr float kLevelOutline = 0.07f;

}  // namespace

void CGoodCard::Load_GOODS() {
  const CardConfig* card = CardConfig::_()->GetData(_ItemConfig->ItemID);
  if (card) UtilGame::ShowImage(imgStarBg, card->NameBg());
  txtLevel->SetOutline(Color::kBlack, kLevelOutline);
  // Clearing first keeps one click from running OnButtonClick several times, since OnCreate and
  // each earlier load may have added it too.
  _button->onClick.Clear();
  _button->onClick.Add(Bind(this, &CGoodBase::OnButtonClick));
  txtSkill->SetText("");
  const int starMax = card ? card->starMax : 1;
  // A lone level is ignored: {30} shows level 1 with one star, while {30, 4} shows level 30 with
  // four stars out of the configured maximum.
  if (_objects.size() < 2) {
    ExtentionNorra::SafeSetActive(rtfmEquip, false);
    txtLevel->SetText("1");
    stars->SetCount(1, starMax, 0, false);
  } else {
    txtLevel->SetText(std::to_string(IntAt(0).value_or(1)));
    stars->SetCount(IntAt(1).value_or(1), IntAt(2).value_or(starMax), 0, false);
    const std::shared_ptr<Card>* owned = _objects.size() >= 4 ? _objects[3].Find<std::shared_ptr<Card>>() : nullptr;
    // A null card in the fourth place counts as no card, so the mark shows.
    ExtentionNorra::SafeSetActive(rtfmEquip, _objects.size() >= 4 && !(owned && *owned));
    if (owned && *owned) txtSkill->SetText(UtilGame::GetSkillDes(**owned));
  }
  CBGameUIManager::Instance()->ResetUILayer(GetGameObject(), 1, true);
}

}  // namespace vorda
