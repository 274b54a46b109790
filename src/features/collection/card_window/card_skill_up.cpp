/*
 * Fills the result window of a skill advance from the levels noted beforehand and the card as it
 * now stands. ShowCardSkillUp pairs old and new level into rows, hands them to the grid and picks
 * the success or failure caption; the cells draw their rows in OnData. The current levels are read
 * from the card, so it must already carry them when ShowCardSkillUp is called.
 */
#include "features/collection/card_window/card_skill_up.h"

#include <algorithm>
#include <utility>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// A risen skill's old level is gold on a warm row; its template outlines the level so that it reads there.
constexpr char kSameText[] = "6F6F6FFF";
constexpr char kSameRow[] = "D8D8D8FF";
constexpr char kRisenText[] = "EACD8FFF";
constexpr char kRisenRow[] = "FFC4A7FF";

}  // namespace

void CardSkillUp::OnReady() {
  CBBridgePanelBase::OnReady();
  btn_close->AddClickEvent(Bind(this, [this] { CBGameUIManager::Instance()->CloseWindow(PanelName()); }));
}

void CardSkillUp::ShowCardSkillUp(std::shared_ptr<Card> card, const std::vector<Game::SkillAdvanceResult>& oldSkillLv) {
  std::vector<SkillInfo> rows;
  // The square skill gets a row even without a record, then counted as level 1; the special skill
  // gets one only with a record.
  const std::pair<int, bool> skills[] = {{card->config->squareskillid, false}, {card->config->defaultSpSkillid, true}};
  for (const auto& [skillID, isSp] : skills) {
    const Game::SkillData* record = card->GetSkillData(skillID);
    if (isSp && !record) continue;
    const auto before = std::ranges::find(oldSkillLv, skillID, &Game::SkillAdvanceResult::SkillID);
    rows.push_back({.levNow = record ? record->SkillLevel : 1,
                    .levPre = before == oldSkillLv.end() ? 1 : before->SkillAdvanceLevel,
                    .isSp = isSp,
                    .data = SkillConfig::_()->GetData(skillID)});
  }
  // Worked out before the rows are moved into the grid. One risen row is enough: 3 to 3 beside 1
  // to 2 shows success.
  const bool risen = std::ranges::any_of(rows, [](const SkillInfo& row) { return row.levPre < row.levNow; });
  srvSkill->SetData(std::move(rows), 0);
  txt_success->GetGameObject()->SetActive(risen);
  txt_fail->GetGameObject()->SetActive(!risen);
}

void CardSkillUp::SkillItem::OnData(const SkillInfo& entry) {
  GridViewItem::OnData(entry);
  if (!HasData()) return;
  if (entry.data) {
    UtilGame::ShowImage(skillicon, entry.data->icon);
    skillname->SetText(entry.data->Name());
  }
  // txtLevelMaxNow carries the level before and txtLevelMaxNext the level now: 3 to 4 shows both
  // with the arrow, 3 to 3 leaves a lone Lv.3.
  txtLevelMaxNow->SetText(Format("Lv.{0}", entry.levPre));
  txtLevelMaxNext->SetText(Format("Lv.{0}", entry.levNow));
  const bool same = entry.levNow == entry.levPre;
  txtLevelMaxNext->GetGameObject()->SetActive(!same);
  arrow->SetActive(!same);
  txtLevelMaxNow->SetColor(UtilGame::FormatColor(same ? kSameText : kRisenText));
  bg1->SetColor(UtilGame::FormatColor(same ? kSameRow : kRisenRow));
  imgSkillIconCircleBg->SetActive(entry.isSp);
  imgSkillIconSquareBg->SetActive(!entry.isSp);
}

}  // namespace vorda
