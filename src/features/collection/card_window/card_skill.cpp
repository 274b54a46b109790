/*
 * Builds the skill tab: a list of the card's skills and a detail view with one page per kind of
 * skill. GetSkillList turns the card's records and the config tables into entries, and each entry
 * carries the handler that fills its page, so a click on a cell runs from onSelectedSelf through
 * that handler to OpenDetail. GetSkillList also stores cardRarity, which the later lookups of
 * experience and descriptions read, so it has to run before them. The last methods place and hide
 * the level-up effect over the cell of a raised skill.
 */
#include "features/collection/card_window/card_skill.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "design/cards/card_config.h"
#include "design/cards/star_levels.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "ui/displays/navigation.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {
namespace {

constexpr int kLayout = 7;
constexpr char kReached[] = "ADF076FF";
constexpr char kAhead[] = "a8a7a7ff";
/// The level-up effect sits this far below the middle of its entry.
constexpr float kLevelUpDrop = 0.3f;

std::string L(std::string_view key) { return ExtentionNorra::ToI18n(key); }

/// The star tip of a skill that unlocks at that step count.
std::string UnlockTip(int steps) { return Format(L("SkillUnlockTips"), CoreUtils::GetStarLevel(steps)); }

// A skill without a record counts as not in force, just like one whose record is marked invalid.
bool InForce(const Game::SkillData* record) { return record && record->SkillInvalid == 0; }

// 30 of 120 gives 0.25. ExpCap returns 0 when it finds no value, and the bar is then empty instead
// of dividing by zero.
void ShowRatio(Handle<CBBridgeSlider> slider, int exp, int expMax) {
  slider->SetValue(expMax > 0 ? static_cast<float>(exp) / static_cast<float>(expMax) : 0);
}

}  // namespace

// A tag

void CardSkillList::TagItem::OnData(const TagData& entry) {
  GridViewItem::OnData(entry);
  if (!HasData()) return;
  UtilGame::ShowImage(imgTag, entry.strImgPath);
  txtTag->SetText(entry.strTag);
}

// The detail

void CardSkillList::OnReady() {
  CBBridgePanelBase::OnReady();
  btnSquareSkill->AddClickEvent(Bind(this, &CardSkillList::onSquareSkill));
  btnSquareSkillUp->AddClickEvent(Bind(this, &CardSkillList::onSquareSkillUp));
  btnSpSkill->AddClickEvent(Bind(this, &CardSkillList::onSpSkill));
  btnSpSkillUp->AddClickEvent(Bind(this, &CardSkillList::onSpSkillUp));
}

void CardSkillList::onActive() {
  CBBridgePanelBase::onActive();
  // Starts the state again from time 0, so the opening animation plays at each activation.
  if (const Handle<engine::Animator> animator = Source()->GetComponent<engine::Animator>()) {
    animator->Play("spSkillList", 0, 0.0f);
  }
}

void CardSkillList::Fresh() {
  ShowSquarePage(true);
  ShowSpPage(true);
  txtSihunSkillDesc->GetGameObject()->SetActive(true);
}

// Description and upgrade list share the page: exactly one of them is visible, and the selected
// marks follow it.
void CardSkillList::ShowSquarePage(bool description) {
  txtSquareSkillDesc->GetGameObject()->SetActive(description);
  txtSquareSkillUpdateDesc->GetGameObject()->SetActive(!description);
  imgSquareSelected->SetActive(description);
  imgSquareUpSelected->SetActive(!description);
}

void CardSkillList::ShowSpPage(bool description) {
  txtSpSkillDesc->GetGameObject()->SetActive(description);
  txtSpSkillUpdateDesc->GetGameObject()->SetActive(!description);
  imgSpSelected->SetActive(description);
  imgSpUpSelected->SetActive(!description);
}

void CardSkillList::onSquareSkill() { ShowSquarePage(true); }

void CardSkillList::onSquareSkillUp() { ShowSquarePage(false); }

void CardSkillList::onSpSkill() { ShowSpPage(true); }

void CardSkillList::onSpSkillUp() { ShowSpPage(false); }

// An entry

void CardSkill::SkillItem::OnReady() {
  GridViewItem::OnReady();
  btn->AddClickEvent(Bind(this, &SkillItem::onSelectedSelf));
  btnPlaySkill->AddClickEvent(Bind(this, &SkillItem::OnPlaySkill));
}

void CardSkill::SkillItem::OnData(const SkillInfo& entry) {
  GridViewItem::OnData(entry);
  if (!HasData()) return;
  UtilGame::ShowImage(imgSkillIcon, entry.IconPath);
  txtSkillName->SetText(entry.Name);
  // Level -1 marks a skill without levels, such as the passives, and a maxLevel of 1 leaves
  // nothing to count. Both give an empty text; otherwise level 3 of 10 ends in 3/10.
  const bool noLevel = entry.Level == -1 || entry.maxLevel == 1;
  txtSkillLv->SetText(noLevel ? "" : Format("{0}{1}/{2}", L("Level_name"), entry.Level, entry.maxLevel));
  imgTxtBg->SetActive(!noLevel);
  txtUnlockTips->SetText(entry.UnlockTips.value_or(""));
  txtSkillType->SetText(entry.Type);
  _Click = entry.OnClickEvent;
  const bool locked = entry.UnlockTips.has_value();
  imgSkillLock->SetActive(locked);
  imgSkillChain->SetActive(locked);
  txtSkillLv->GetGameObject()->SetActive(!locked);
  // Has to follow the line that hides the background for skills without levels: a locked entry
  // needs it whatever its level.
  if (locked) imgTxtBg->SetActive(true);
  if (const SkillConfig* skill = SkillConfig::_()->GetData(entry.SkillId)) {
    const int kind = static_cast<int>(skill->type);
    // Kinds 1 and 2 get the round background, 3 to 7 the square one. Other kinds leave both as
    // they are.
    if (kind >= 1 && kind <= 7) {
      imgSkillIconCircleBg->SetActive(kind <= 2);
      imgSkillIconSquareBg->SetActive(kind > 2);
    }
    srvTag->SetData(skill->tagData, 0);
    btnPlaySkill->Source()->SetActive(skill->preview);
  }
  imgSelected->SetActive(false);
}

void CardSkill::SkillItem::onSelectedSelf() {
  // The handler comes first, because OpenDetail takes the highlight off all cells; set before the
  // call, this cell's mark would be lost again.
  if (_Click) _Click(this);
  imgSelected->SetActive(true);
}

void CardSkill::SkillItem::OnPlaySkill() {
  if (const SkillConfig* skill = SkillConfig::_()->GetData(Data().SkillId)) {
    UtilGame::OpenNoticePanel(skill->PreviewUrl(), false);
  }
}

// Masks the entries that have no level to raise: those with level -1 and those still locked.
// ResetBreakOut takes the mask away again.
void CardSkill::SkillItem::OnBreakOut() { imgMask->SetActive(Data().Level == -1 || Data().UnlockTips.has_value()); }

void CardSkill::SkillItem::ResetBreakOut() {
  imgMask->SetActive(false);
  txtExp->GetGameObject()->SetActive(false);
  ExpSlider->Source()->SetActive(false);
  srvTag->Source()->SetActive(true);
}

// The tab

int CardSkill::GetLayout() const { return kLayout; }

void CardSkill::OnReady() {
  GrowRoadDetailSub::OnReady();
  _AnimateEvent = skillLevelUp->GetComponent<AnimationEventController>();
  if (_AnimateEvent) _AnimateEvent->AddAnimationClipEvent(Bind(this, [this](int tag) { OnAnimatorEvent(tag); }));
  hideSkill->AddClickEvent(Bind(this, [this] { spSkillList->UnActive(); }));
}

void CardSkill::onActive() {
  GrowRoadDetailSub::onActive();
  Fresh();
}

void CardSkill::onUnActive() {
  GrowRoadDetailSub::onUnActive();
  spSkillList->UnActive();
}

// The list is built before the detail is reset, and building it updates cardRarity for the new
// card. The detail closes, so no page of the last card stays open.
void CardSkill::Fresh() {
  if (!ShownCard()) return;
  srvSkill->SetData(GetSkillList(), 0);
  spSkillList->UnActive();
  spSkillList->Fresh();
}

// The row holds one value per rarity, starting at 1, so rarity 3 reads exp[2]. A missing row or a
// rarity outside the row gives 0, which callers take as no known cap.
int CardSkill::ExpCap(int skillID, int level) const {
  const SkillLevelUpConfig* row = SkillLevelUpConfig::_()->GetData({skillID, level});
  if (!row || cardRarity < 1 || cardRarity > std::ssize(row->exp)) return 0;
  return row->exp[cardRarity - 1];
}

// The order of the entries is the order in the list: square skill, sp skill, one passive, sihun
// skill. Kinds whose config is missing are left out, except the square skill, which is added in
// any case.
std::vector<CardSkill::SkillInfo> CardSkill::GetSkillList() {
  std::vector<SkillInfo> entries;
  const std::shared_ptr<Card> shown = ShownCard();
  if (!shown) return entries;
  const Card& card = *shown;
  const CardConfig& design = *card.config;
  cardRarity = static_cast<int>(design.Rarity);

  const SkillConfig* square = SkillConfig::_()->GetData(design.squareskillid);
  // The square skill has no locked state: without a record it is shown at level 1 with no
  // experience.
  const Game::SkillData* squareRecord = card.GetSkillData(design.squareskillid);
  SkillInfo& first = entries.emplace_back(SkillInfo{
      .Name = design.BaseSkillName(),
      .Level = squareRecord ? squareRecord->SkillLevel : 1,
      .Exp = squareRecord ? squareRecord->SkillExp : 0,
      .IconPath = design.cardSkill.icon,
      .Type = L("_SquareSkill"),
      .SkillId = design.squareskillid,
      .OnClickEvent = Bind(this, &CardSkill::SetSquareSkill),
      .maxLevel = square ? square->maxlevel : 0,
  });
  // Filled in here because it depends on the id and level of the finished entry. The reference is
  // valid only until the next entry is added, since a growing vector may move its elements.
  first.ExpMax = ExpCap(first.SkillId, first.Level);

  if (const SkillConfig* sp = SkillConfig::_()->GetData(design.defaultSpSkillid)) {
    const Game::SkillData* record = card.GetSkillData(sp->id);
    // While the skill isn't in force, the entry shows no experience, takes the cap of level 1 and
    // carries the unlock tip; the presence of that tip is what makes the cell look locked.
    const bool inForce = InForce(record);
    entries.push_back({
        .Name = sp->Name(),
        .Level = record ? record->SkillLevel : 0,
        .Exp = inForce ? record->SkillExp : 0,
        .ExpMax = ExpCap(sp->id, inForce ? record->SkillLevel : 1),
        .IconPath = sp->icon,
        .UnlockTips = inForce ? std::nullopt : std::optional(UnlockTip(GlobalDesignConfig::SPSkillLowUnlock())),
        .Type = L("_SpSkill"),
        .SkillId = sp->id,
        .OnClickEvent = Bind(this, &CardSkill::SetSpSkill),
        .maxLevel = sp->maxlevel,
    });
  }

  if (const SkillConfig* advanced = SkillConfig::_()->GetData(design.advancedPassiveSkillId)) {
    const SkillConfig* base = SkillConfig::_()->GetData(design.basePassiveSkillId);
    const Action<Handle<SkillItem>> handler = Bind(this, &CardSkill::SetPassiveSkill);
    // Only one passive is listed: the advanced one once it is in force, until then the base one,
    // which has its own unlock tip while it isn't in force either.
    if (InForce(card.GetSkillData(advanced->id))) {
      entries.push_back({.Name = advanced->Name(),
                         .Level = -1,
                         .IconPath = advanced->icon,
                         .Type = L("_AdvancedPassiveSkill"),
                         .SkillId = advanced->id,
                         .OnClickEvent = handler});
    } else if (base) {
      const bool inForce = InForce(card.GetSkillData(base->id));
      entries.push_back(
          {.Name = base->Name(),
           .Level = -1,
           .IconPath = base->icon,
           .UnlockTips = inForce ? std::nullopt : std::optional(UnlockTip(GlobalDesignConfig::PassiveSkill1Unlock())),
           .Type = L("_BasePassiveSkill"),
           .SkillId = base->id,
           .OnClickEvent = handler});
    }
  }

  if (const SkillConfig* sihun = SkillConfig::_()->GetData(card.sihunskillid())) {
    const Game::SkillData* record = card.GetSkillData(sihun->id);
    const bool inForce = InForce(record);
    // A missing record gives level 0, but the cap is still read for level 1.
    const int level = record ? record->SkillLevel : 0;
    entries.push_back({
        .Name = card.SihunSkillName(),
        .Level = level,
        .Exp = inForce ? record->SkillExp : 0,
        .ExpMax = ExpCap(sihun->id, inForce ? level : 1),
        .IconPath = sihun->icon,
        .UnlockTips = inForce ? std::nullopt : std::optional(UnlockTip(GlobalDesignConfig::SiHunSkillUnlock())),
        .Type = L(card.StarLevel < GlobalDesignConfig::SiHunSkill2Unlock() ? "_SihunSkill" : "_Sihunskill2"),
        .SkillId = sihun->id,
        .OnClickEvent = Bind(this, &CardSkill::SetSihunSkill),
        .maxLevel = sihun->maxlevel,
    });
  }
  return entries;
}

const SkillConfig* CardSkill::OpenDetail(const SkillInfo& entry, Handle<GameObject> page, Handle<engine::Text> name,
                                         Handle<engine::Image> icon) {
  spSkillList->Active();
  // Exactly one page stays on, so a page opened before can't show through the new one.
  for (const Handle<GameObject> each :
       {spSkillList->SquareSkill, spSkillList->SpSkill, spSkillList->PassiveSkill, spSkillList->SihunSkill}) {
    each->SetActive(each == page);
  }
  for (const Handle<SkillItem> cell : *srvSkill) cell->imgSelected->SetActive(false);
  name->SetText(entry.Name);
  UtilGame::ShowImage(icon, entry.IconPath);
  return SkillConfig::_()->GetData(entry.SkillId);
}

std::optional<std::string> CardSkill::FirstLevelDes(int skillID) const {
  const SkillLevelUpConfig* row = SkillLevelUpConfig::_()->GetData({skillID, 1});
  return row ? std::optional(row->GetDes(cardRarity)) : std::nullopt;
}

void CardSkill::SetSquareSkill(Handle<SkillItem> cell) {
  const SkillInfo entry = cell->Data();
  const CardSkillList& detail = *spSkillList;
  const SkillConfig* skill =
      OpenDetail(entry, detail.SquareSkill, detail.txtSquareSkillName, detail.imgSquareSkillIcon);
  detail.txtSquareSkillDesc->SetText(FirstLevelDes(entry.SkillId).value_or(""));
  // ShowSkillBreak appends to the text already there, so the description has to be written anew
  // just before it. Without that, each click would add the break line once more.
  if (skill) ShowSkillBreak(*skill, detail.txtSquareSkillDesc, entry.Level);
  detail.txtSquareSkillLv->SetText(L("Level_name") + std::to_string(entry.Level));
  detail.txtSquareExp->SetText(Format("{0}/{1}", entry.Exp, entry.ExpMax));
  ShowRatio(detail.SquareExpSlider, entry.Exp, entry.ExpMax);
  detail.txtSquareSkillUpdateDesc->SetText(LevelUpList(entry));
  if (skill) {
    detail.txtDisposeType->SetText(skill->DisposeType());
    detail.txtAttackType->SetText(skill->AttackType());
    UtilGame::ShowImage(detail.imgAttackType, skill->AttackTypeBg());
    detail.SquareSrvTag->SetData(skill->tagData, 0);
  }
  detail.txtSquareSkillLv->GetGameObject()->SetActive(true);
  detail.btnSquareSkill->Source()->SetActive(true);
  detail.btnSquareSkillUp->Source()->SetActive(true);
}

void CardSkill::SetSpSkill(Handle<SkillItem> cell) {
  const SkillInfo entry = cell->Data();
  const CardSkillList& detail = *spSkillList;
  const SkillConfig* skill = OpenDetail(entry, detail.SpSkill, detail.txtSpSkillName, detail.imgSpSkillIcon);
  detail.txtSpSkillDesc->SetText(FirstLevelDes(entry.SkillId).value_or(""));
  if (skill) ShowSkillBreak(*skill, detail.txtSpSkillDesc, entry.Level);
  detail.txtSpSkillLv->SetText(L("Level_name") + std::to_string(entry.Level));
  detail.txtSpExp->SetText(Format("{0}/{1}", entry.Exp, entry.ExpMax));
  ShowRatio(detail.SpExpSlider, entry.Exp, entry.ExpMax);
  detail.txtSpSkillUpdateDesc->SetText(LevelUpList(entry));
  if (skill) detail.SpSrvTag->SetData(skill->tagData, 0);
}

void CardSkill::SetPassiveSkill(Handle<SkillItem> cell) {
  const SkillInfo entry = cell->Data();
  const CardSkillList& detail = *spSkillList;
  const SkillConfig* skill =
      OpenDetail(entry, detail.PassiveSkill, detail.txtPassiveSkillName, detail.imgPassiveSkillIcon);
  if (const std::optional<std::string> des = FirstLevelDes(entry.SkillId)) detail.txtPassiveSkillDesc->SetText(*des);
  if (skill) {
    ShowSkillBreak(*skill, detail.txtPassiveSkillDesc, -1);
    detail.PassiveSrvTag->SetData(skill->tagData, 0);
  }
}

void CardSkill::SetSihunSkill(Handle<SkillItem> cell) {
  const SkillInfo entry = cell->Data();
  const CardSkillList& detail = *spSkillList;
  const SkillConfig* skill = OpenDetail(entry, detail.SihunSkill, detail.txtSihunSkillName, detail.imgSihunSkillIcon);
  // The text depends on the level here, unlike the other pages, which start from level 1. If the
  // current level has no row, as may be the case for 0, the row of level 1 stands in.
  const SkillLevelUpConfig* row = SkillLevelUpConfig::_()->GetData({entry.SkillId, entry.Level});
  if (!row) row = SkillLevelUpConfig::_()->GetData({entry.SkillId, 1});
  detail.txtSihunSkillDesc->SetText(row ? row->SihunDes() : "");
  if (skill) {
    ShowSkillBreak(*skill, detail.txtSihunSkillDesc, entry.Level);
    detail.SihunSrvTag->SetData(skill->tagData, 0);
  }
}

// Lists what each level after the first brings, one coloured line per level, in the order of the
// table. For maxLevel 5 and an entry at level 3, the rows 2 to 5 give four lines: 2 and 3 in
// kReached, 4 and 5 in kAhead. A maxLevel of 0 or 1 gives an empty string.
std::string CardSkill::LevelUpList(const SkillInfo& entry) const {
  std::vector<SkillLevelUpConfig*> rows = SkillLevelUpConfig::_()->GetAllSkill(entry.SkillId);
  std::erase_if(rows, [](const SkillLevelUpConfig* row) { return row->level == 1; });
  std::string lines;
  for (int i = 0; i < entry.maxLevel - 1 && i < std::ssize(rows); ++i) {
    const SkillLevelUpConfig& row = *rows[i];
    lines += Format("<color=#{0}>{1}{2}:{3}</color>\n", row.level <= entry.Level ? kReached : kAhead, L("Level_name"),
                    row.level, row.GetDes(cardRarity));
  }
  return lines;
}

// Adds the break effect below the description; a skillBreak of 0 means there is none. The effect's
// text comes from the row of level skillBreak, but the colour and prefix depend on maxlevel: with
// a maxlevel of 10, level 9 gives kAhead and skill_break_pre1, level 10 gives kReached and
// skill_break_pre2.
void CardSkill::ShowSkillBreak(const SkillConfig& skillConfig, Handle<engine::Text> text, int skillLv) {
  if (skillConfig.skillBreak == 0) return;
  const SkillLevelUpConfig* row = SkillLevelUpConfig::_()->GetData({skillConfig.id, skillConfig.skillBreak});
  const bool below = skillLv < skillConfig.maxlevel;
  const std::string pre = below ? Format(L("skill_break_pre1"), skillConfig.skillBreak) : L("skill_break_pre2");
  text->SetText(Format("{0} \n<color=#{1}>{2}{3}</color>", text->GetText(), below ? kAhead : kReached, pre,
                       row ? row->GetDes(cardRarity) : ""));
}

// Goes from a result to its skill id, then to the position in the list, then to the cell showing
// that position. A sp skill listed second gives position 1. An id that isn't listed keeps position
// 0, and null comes back when no cell shows the position. The index must lie within the results,
// because at throws otherwise.
Handle<CardSkill::SkillItem> CardSkill::AdvancedCell(int skillIndex) {
  const std::vector<Game::SkillAdvanceResult>& raised = BreakOutSkillResult.Data;
  const int skillID = raised.at(skillIndex).SkillID;
  int position = 0;
  for (int i = 0; i < srvSkill->dataList.Count(); ++i) {
    if (srvSkill->dataList.At(i)->SkillId == skillID) {
      position = i;
      break;
    }
  }
  for (const Handle<SkillItem> cell : *srvSkill) {
    if (cell->HasData() && cell->dataIndex == position) return cell;
  }
  return nullptr;
}

Handle<RectTransform> CardSkill::targetSkillTrans(int skillIndex) {
  const Handle<SkillItem> cell = AdvancedCell(skillIndex);
  return cell ? cell->GetRectTransform() : nullptr;
}

// Only the height follows the cell: with the target at y 2.0 the effect goes to 1.7, while x and z
// stay. Without a cell it plays where it was last.
void CardSkill::LevelUpPerformance(int skillIndex) {
  transLevelUp->GetGameObject()->SetActive(true);
  if (const Handle<RectTransform> target = targetSkillTrans(skillIndex)) {
    const Vector3 at = transLevelUp->Position();
    transLevelUp->SetPosition({at.x, target->Position().y - kLevelUpDrop, at.z});
  }
  skillLevelUp->Play("cardskilllevelup");
}

void CardSkill::onClick(Handle<SkillItem> cell) { spSkillList->Active(); }

// Hides the effect on whichever clip event arrives; the tag isn't looked at. LevelUpPerformance
// turns it on again for the next skill.
void CardSkill::OnAnimatorEvent(int tag) { transLevelUp->GetGameObject()->SetActive(false); }

}  // namespace vorda
