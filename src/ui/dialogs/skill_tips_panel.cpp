/*
 * Fills the skill panel from the design tables and, where there is one, the player's card. Fresh
 * settles the rarity and the level first, since the descriptions depend on them, then maps the
 * skill's kind to one of four widget sets. Fill writes that set, and WithBreakNote adds what the
 * skill gains at its break level.
 */
#include "ui/dialogs/skill_tips_panel.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

const SkillLevelUpConfig* LevelRow(int skillId, int level) {
  return SkillLevelUpConfig::_()->GetData({skillId, level});
}

}  // namespace

void SkillTipsPanel::TagItem::OnRefresh() {
  txtTag->SetText(Data().strTag);
  UtilGame::ShowImage(imgTag, Data().strImgPath);
}

int SkillTipsPanel::GetLayout() const { return 2; }

void SkillTipsPanel::OnReady() { btnBlank->AddClickEvent(Bind(this, &SkillTipsPanel::Close)); }

void SkillTipsPanel::Show(int skillId, const Card* card, int cardRarity) {
  const auto panel = CBGameUIManager::Instance()->Open<SkillTipsPanel>();
  if (!panel) return;
  // Set before Fresh, which reads it for the descriptions and replaces it only when the card has a
  // config.
  panel->cardRarity = cardRarity;
  panel->Fresh(skillId, card);
}

void SkillTipsPanel::Fresh(int skillId, const Card* card) {
  const Game::SkillData* record = card ? card->GetSkillData(skillId) : nullptr;
  if (card && card->config) cardRarity = static_cast<int>(card->config->Rarity);
  const SkillConfig* skill = SkillConfig::_()->GetData(skillId);
  if (!skill) return;
  // Without a card, or with a card that has no record of this skill, the skill is shown at level
  // 1.
  const int level = record ? record->SkillLevel : 1;
  const Layout square{SquareSkill, imgSquareSkillIcon, txtSquareSkillName, txtSquareSkillDesc, SquareSrvTag};
  const Layout sp{SpSkill, imgSpSkillIcon, txtSpSkillName, txtSpSkillDesc, SpSrvTag};
  const Layout passive{PassiveSkill, imgPassiveSkillIcon, txtPassiveSkillName, txtPassiveSkillDesc, PassiveSrvTag};
  const Layout sihun{SihunSkill, imgSihunSkillIcon, txtSihunSkillName, txtSihunSkillDesc, SihunSrvTag};
  const Layout* chosen = nullptr;
  switch (skill->type) {
    case SkillKind::Square: chosen = &square; break;
    case SkillKind::BaseSp:
    case SkillKind::AdavancedSp: chosen = &sp; break;
    case SkillKind::BasePassive:
    case SkillKind::AdavancedPassive: chosen = &passive; break;
    case SkillKind::Sihun:
    case SkillKind::Sihun2: chosen = &sihun; break;
    // Reached before any view is switched, so an unlisted kind leaves the panel's views as they
    // were.
    default: return;
  }
  for (const Layout* layout : {&square, &sp, &passive, &sihun}) layout->view->SetActive(layout == chosen);
  const bool isPassive = chosen == &passive;
  // Passive skills are the one group that gets no break note.
  Fill(*chosen, *skill, chosen == &sihun ? (card ? level : 1) : level, !isPassive, chosen == &sihun);
  if (chosen == &square || chosen == &sihun) ShowTypes(*skill);
}

void SkillTipsPanel::Fill(const Layout& layout, const SkillConfig& skill, int level, bool withBreak, bool sihun) {
  layout.name->SetText(skill.Name());
  UtilGame::ShowImage(layout.icon, skill.icon);
  // Only a Sihun description follows the level. The others use the level 1 row, and the level
  // counts only for their break note.
  const SkillLevelUpConfig* row = LevelRow(skill.id, sihun ? level : 1);
  // Without its row the description stays as it was, and the note still follows it.
  if (row) layout.desc->SetText(sihun ? row->SihunDes() : row->GetDes(cardRarity));
  // Reads the label back, so the description must be set before this step.
  if (withBreak) layout.desc->SetText(WithBreakNote(layout.desc->GetText(), skill, level));
  layout.tags->SetData(skill.tagData, -1);
}

void SkillTipsPanel::ShowTypes(const SkillConfig& skill) {
  txtDisposeType->SetText(skill.DisposeType());
  txtAttackType->SetText(skill.AttackType());
  UtilGame::ShowImage(imgAttackType, skill.AttackTypeBg());
}

std::string SkillTipsPanel::WithBreakNote(std::string text, const SkillConfig& skill, int level) const {
  // Zero means that the skill has no break. Otherwise the number is also the level whose row
  // supplies the note's text.
  if (skill.skillBreak == 0) return text;
  const SkillLevelUpConfig* breakRow = LevelRow(skill.id, skill.skillBreak);
  if (!breakRow) return text;
  // The level is compared with maxlevel, while the prefix names skillBreak. With both at 10, a
  // level 9 skill gets a grey note that names level 10, and a level 10 skill gets a green one with
  // the other prefix.
  const bool below = level < skill.maxlevel;
  const std::string prefix = below ? _ToI18nFormate("skill_break_pre1", skill.skillBreak) : ToI18n("skill_break_pre2");
  return Format("{0} \n<color=#{1}>{2}{3}</color>", text, below ? "a8a7a7ff" : "ADF076FF", prefix,
                breakRow->GetDes(cardRarity));
}

}  // namespace vorda
