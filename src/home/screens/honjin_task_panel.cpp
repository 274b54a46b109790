/*
 * Presents a home task and passes the player's decision to one of two actions supplied by the
 * caller. Fresh must follow the opening of the panel: it stores the actions and the task's row,
 * then fills the texts, the portrait and the reward slots. NormalAward reads that stored row. Both
 * buttons go through Answer, which closes the panel around the chosen action.
 */
#include "home/screens/honjin_task_panel.h"

#include <string>

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/task_configs.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "net/records/constants.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using ExtentionNorra::ToI18n;

void SetCaption(Handle<CBBridgeButton> button, const std::string& key) {
  button->Source()->GetTransform()->Find("Text")->GetComponent<engine::Text>()->SetText(ToI18n(key));
}

}  // namespace

void HonjinTaskPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // The handlers read the member at the moment of the click, so actions that Fresh sets later are
  // the ones used.
  Rejet->AddClickEvent(Bind(this, [this] { Answer(onRejet); }));
  Aplly->AddClickEvent(Bind(this, [this] { Answer(onAplly); }));
  ClearOldAward();
}

// The action is taken by value, so it survives the closing of the panel and any change to the
// member while it runs. The panel closes first, so the action does not run under an open offer.
void HonjinTaskPanel::Answer(Action<> answer) {
  Close();
  if (answer) answer();
  PaintingMgr::SafeClose();
}

void HonjinTaskPanel::Fresh(int taskid, Action<> accept, Action<> reject) {
  // Stored before the row is checked, so the buttons still answer for a task that has no row.
  onAplly = std::move(accept);
  onRejet = std::move(reject);
  config = TaskConfig::_()->GetData(taskid);
  // The slots that this task leaves empty must not show the last task's rewards.
  ClearOldAward();
  if (!config) return;
  // The cost is kept in hundredths and the division drops the rest: both 1000 and 1050 show as
  // -10.
  cost->SetText("-" + std::to_string(config->FatigueCost / 100));
  SetCaption(Aplly, config->HonjinTaskAplly);
  SetCaption(Rejet, config->HonjinTaskReject);
  const HeroConfig* hero = HeroConfig::_()->GetData(config->HeroID);
  if (hero && hero->DefaultCard()) {
    // Drawn by the painting of her default card, whose row also gives the scale: a heroine's paintings are not
    // numbered by her hero id, so drawing that id would leave the offer without a portrait.
    const int painting = hero->DefaultCard()->PaintingID();
    const HonjinAssConfig* ass = HonjinAssConfig::_()->GetData(painting);
    UtilGame::SetCharater(Content->GetTransform(), painting, ass ? ass->Task_Scale : 1,
                          ass ? ass->Task_ScreenRatio : 1);
  }
  title->SetText(ToI18n(config->Title));
  content->SetText(config->Question);
  actadd->SetText("+" + std::to_string(config->ActivityAdd));
  const TaskFinishConfig* finish = TaskFinishConfig::_()->GetData(taskid);
  if (finish) {
    tasktype->SetSprite(UtilGame::LoadAtlasSprite(tasktype, finish->TaskFinishTypeIcon()));
  } else {
    UtilGame::ShowImage(tasktype, "");
  }
  NormalAward();
}

// Needs the row that Fresh has stored. Favour, if there is any, takes the first slot and the items
// follow; otherwise the items start at slot 1. With favour and five items, the items fill slots 2
// to 5 and the fifth is not shown.
void HonjinTaskPanel::NormalAward() {
  int slot = 1;
  const TaskAwardFavorConfig* favor =
      TaskAwardFavorConfig::_()->GetData({config->AwardFavorKind, PlayerResources::Instance()->PlayerLevel()});
  if (favor && favor->AddFavor >= 1) Award(Slot(slot++), Game::GOODS_ID::GOODS_ID_FAVOR, favor->AddFavor);
  if (config->AwardID < 1) return;
  const TaskAwardConfig* award = TaskAwardConfig::_()->GetData(config->AwardID);
  if (!award) return;
  const std::shared_ptr<Hero> heroine = PlayerResources::Instance()->GetHero(config->HeroID);
  // The other reward lists apply only to this one task type, and only when the player has the
  // heroine with that invitation unlocked.
  const bool invited = config->TaskType == TaskTypeEnum::Task1 && heroine && heroine->UnlockInviteEx();
  const std::vector<int>& items = invited ? award->InviteExItemID : award->ItemID;
  const std::vector<int>& counts = invited ? award->InviteExNum : award->Num;
  for (size_t i = 0; i < items.size() && slot <= kSlots; ++i, ++slot) {
    // An item without a matching count is shown with 0 rather than reading past the shorter list.
    Award(Slot(slot), items[i], i < counts.size() ? counts[i] : 0);
  }
}

void HonjinTaskPanel::Award(Handle<GameObject> slot, int itemid, int count) {
  // Emptied first, so a slot never holds two items.
  ExtentionNorra::ClearChild(slot->GetTransform());
  UtilGame::CreateItem(slot->GetTransform().As<RectTransform>(), itemid, count);
}

void HonjinTaskPanel::ClearOldAward() {
  for (int number = 1; number <= kSlots; ++number) ExtentionNorra::ClearChild(Slot(number)->GetTransform());
}

// Slots count from 1 to kSlots, as in their names. A number outside that range would read beyond
// the array; both loops that call this stay within it.
Handle<GameObject> HonjinTaskPanel::Slot(int number) const {
  const Handle<GameObject> slots[kSlots] = {saward1, saward2, saward3, saward4, saward5};
  return slots[number - 1];
}

}  // namespace vorda
