/*
 * Fills the tab with the heroine's growth bonuses and progress, and leads to her growth tree. The
 * numbers are worked out anew in Fresh, which runs when the tab becomes active and when
 * HERO_DATA_EVENT arrives between OnReady and OnDispose. Fresh takes the card from the window, the
 * heroine's record from PlayerPorts and the rows from the config tables, and keeps nothing between
 * calls.
 */
#include "features/collection/card_window/hero_attributes_display_panel.h"

#include <algorithm>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/growth/warrior_road_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/ports.h"
#include "net/records/hero_records.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void HeroAttributesDisplayPanel::OnReady() {
  GrowRoadDetailSub::OnReady();
  GotoHuimaBtn->AddClickEvent(Bind(this, &HeroAttributesDisplayPanel::OnGotoTree));
  WorldEvent::RegisterEvent(EventConfig::HERO_DATA_EVENT, Bind(this, &HeroAttributesDisplayPanel::OnHeroData));
}

void HeroAttributesDisplayPanel::OnDispose() {
  // Binds the same object and method as OnReady did, and must go on matching it if either line
  // changes.
  WorldEvent::UnRegisterEvent(EventConfig::HERO_DATA_EVENT, Bind(this, &HeroAttributesDisplayPanel::OnHeroData));
  GrowRoadDetailSub::OnDispose();
}

void HeroAttributesDisplayPanel::onActive() {
  GrowRoadDetailSub::onActive();
  Fresh();
}

void HeroAttributesDisplayPanel::OnHeroData(const CBEvent& event) { Fresh(); }

void HeroAttributesDisplayPanel::Fresh() {
  const std::shared_ptr<Card> card = ShownCard();
  if (!card) return;
  const Game::HeroData* record = engine::Global<PlayerPorts>().growthRoadOf(card->config->HeroId);
  // Without a card or a record the texts and the bar keep what they last showed.
  if (!record) return;
  const std::vector<WarriorRoadConfig*> nodes =
      WarriorRoadConfig::_()->GetItems(card->config->HeroId).value_or(std::vector<WarriorRoadConfig*>{});
  if (nodes.empty()) {
    progressTxt->SetText("0/0");
    progressBar->SetFillAmount(0);
    ShowNoBonus();
    return;
  }
  // The shorter of the two tables sets the length of the road, and the record cannot push progress
  // past it: with 10 growth rows, 8 nodes and 3 steps in the record this shows 3/8, fills 0.375 of
  // the bar and reads growth row 3.
  const int total =
      std::min(static_cast<int>(WarriorRoadGrowthConfig::_()->Keys().size()), static_cast<int>(nodes.size()));
  const int done = std::min(total, static_cast<int>(record->WarriorRoad.size()));
  progressTxt->SetText(Format("{0}/{1}", done, total));
  // Without growth rows there is nothing to fill, where the ratio would divide by zero.
  progressBar->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
  // A bonus that this level's row lacks shows as none, rather than as the last heroine's.
  ShowNoBonus();
  const WarriorRoadGrowthConfig* growth = WarriorRoadGrowthConfig::_()->GetData(done);
  if (!growth) return;
  // Attributes and Values are paired by position, so an entry without a partner in the other list
  // is skipped.
  for (size_t i = 0; i < growth->Attributes.size() && i < growth->Values.size(); ++i) {
    const Handle<engine::Text> text = BonusText(growth->Attributes[i]);
    if (!text) continue;
    // The sign is dropped, since the format writes its own plus: -0.05 shows as + 5.00%.
    const float percent = std::abs(static_cast<float>(growth->Values[i])) * 100;
    text->SetText(Format(kBonusFormat, percent));
  }
}

void HeroAttributesDisplayPanel::ShowNoBonus() {
  for (const Handle<engine::Text> text :
       {txtAtkAdd, txtHPAdd, txtPhyDefAdd, txtMagDefAdd, txtDmgDecrease, txtDmgIncrease}) {
    text->SetText(Format(kBonusFormat, 0));
  }
}

Handle<engine::Text> HeroAttributesDisplayPanel::BonusText(int attributeID) const {
  switch (attributeID) {
    case 102: return txtAtkAdd;
    case 101: return txtHPAdd;
    case 104: return txtPhyDefAdd;
    case 105: return txtMagDefAdd;
    case 41: return txtDmgDecrease;
    case 42: return txtDmgIncrease;
    default: return nullptr;
  }
}

void HeroAttributesDisplayPanel::OnGotoTree() {
  const std::shared_ptr<Card> card = ShownCard();
  if (!card) return;
  const int heroID = card->config->HeroId;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroID);
  const bool hasTree = WarriorRoadConfig::_()->GetItems(heroID).has_value();
  // The tree opens only when the config lists her, the player's data has her and OpenHonjin is
  // set; otherwise the dialog comes up.
  if (hasTree && hero && hero->OpenHonjin) {
    engine::Global<ModePorts>().openGrowthTree(heroID);
    return;
  }
  DialogPanel::Show(ExtentionNorra::ToI18n("GotoWarriorRoadDialog"), ExtentionNorra::ToI18n("common-ok"), std::nullopt,
                    nullptr, nullptr, "");
}

}  // namespace vorda
