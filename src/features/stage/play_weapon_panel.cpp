/*
 * Shows the stages of one weapon chapter, the card classes that belong to it and the detail of the
 * selected stage. The static chapter must be set before the panel is shown, since OnShow builds
 * everything from it. OnShow and a tap in the grid both end in FreshStageInfo, which keeps the
 * stage that StartStage later takes to the lineup.
 */
#include "features/stage/play_weapon_panel.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/visuals/looks.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "design/weapons/weapon_embryo_config.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

constexpr char kPanelName[] = "PlayWeaponPanel";
/// The names of the card classes, from 1.
constexpr std::array<const char*, 6> kClassNames{"Knife", "Tachi", "Naginata", "Ranged", "Spell", "Heal"};

}  // namespace

void PlayWeaponPanel::OnReady() {
  engine::ForgetAtReset<chapter>();
  btnBossTag->AddClickEvent(Bind(this, [this] { bossTagDetail->SetActive(true); }));
  btnBack->AddClickEvent(Bind(this, &PlayWeaponPanel::onBack));
  btnReadyBattle->AddClickEvent(Bind(this, &PlayWeaponPanel::StartStage));
  imgBossBgButton->AddClickEvent(Bind(this, &PlayWeaponPanel::HideTips));
  gridStage->OnClick = Bind(this, [this](Handle<WeaponStageView> cell) { OnSelectStage(cell->Data()); });
  HelpInfoManager::Instance().Regist(btnHelp);
}

void PlayWeaponPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  const Handle<PlayerResources> player = PlayerResources::Instance();
  txtStamina->SetText(Format("{0}/{1}", player->Stamina, player->_LimitData.MaxStamina));
  // With no chapter only the stamina is drawn; ShowClasses below dereferences the chapter without
  // a check of its own.
  if (!chapter) return;
  const std::vector<StageConfig*>& stages = chapter->Stages();
  gridStage->SetData(stages, chapter->GetOpenIndex());
  ShowClasses();
  // Guards the element access below, which an empty chapter could not satisfy.
  if (!stages.empty()) {
    const int latest = ExtentionGame::_LastOpenIndex(stages);
    FreshStageInfo(stages[latest]);
    gridStage->Click(latest);
  }
  txtDay->SetText(BattlePlayConfig::_()->DayOfWeekName());
}

// Matches the icon slots with the chapter's classes by position. Classes count from 1 and the name
// and icon arrays from 0: with classes {2, 5}, slot 0 shows "Tachi", slot 1 shows "Spell", and
// slot 2 reads 0 and is hidden. A number above 6 hides its slot too, so a new class needs both a
// name and an icon.
void PlayWeaponPanel::ShowClasses() {
  for (int i = 0; i < classList->ChildCount(); ++i) {
    const int cardClass = i < std::ssize(chapter->typeClass) ? chapter->typeClass[i] : 0;
    const bool shown = cardClass >= 1 && cardClass <= std::ssize(kClassNames);
    classList->Child(i)->GetGameObject()->SetActive(shown);
    // The label list may be shorter than the icon list, so it is checked separately.
    if (i < classTxtList->ChildCount()) classTxtList->Child(i)->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    UtilGame::ShowImage(classList->Child(i)->GetComponent<engine::Image>(),
                        WeaponEmbryoConfig::IconClassArr[cardClass - 1]);
    if (i < classTxtList->ChildCount()) {
      classTxtList->Child(i)->GetComponent<engine::Text>()->SetText(ExtentionNorra::ToI18n(kClassNames[cardClass - 1]));
    }
  }
}

void PlayWeaponPanel::OnSelectStage(StageConfig* selected) { FreshStageInfo(selected); }

void PlayWeaponPanel::FreshStageInfo(StageConfig* shown) {
  // Stored before the null check, so that a null choice also leaves StartStage with nothing to
  // start.
  stage = shown;
  if (!shown) return;
  StageDetail::Of(*this).Show(*shown, StageDetail::Look::Weapon, sprTags);
  txtCostCount->SetText(std::to_string(shown->allEnergy()));
}

void PlayWeaponPanel::HideTips() { StageDetail::Of(*this).HideTips(); }

void PlayWeaponPanel::onBack() { CBGameUIManager::Instance()->OpenWindow("BattleMapPanel"); }

void PlayWeaponPanel::StartStage() {
  if (stage) PlayStages::GoToLineup(*this, *stage, false, kPanelName);
}

void PlayWeaponPanel::WeaponStageView::OnReady() {
  GridItem::OnReady();
  btn->AddClickEvent(Bind(this, &WeaponStageView::Click));
}

void PlayWeaponPanel::WeaponStageView::OnRefresh() {
  const StageConfig& shown = *Data();
  txtTitle->SetText(UtilGame::NumberWord(shown.OrderInChapter));
  UtilGame::ShowImage(imgIcon, shown.stageIcon);
  imgIcon->SetNativeSize();
  const bool open = shown.IsOpen();
  ExtentionNorra::SetUIGray(Source(), open ? nullptr : PlayerResources::Instance()->Gray());
  // A locked stage cannot be tapped at all, so Click needs no check for it and no tip is shown.
  btn->GetButton()->SetInteractable(open);
  // The cell draws its own selection from IsSelected, both the mark and the brightness of the
  // icon, so it has to be refreshed when the selection moves.
  select->SetActive(IsSelected);
  imgIcon->SetColor(IsSelected ? Color::kWhite : Color::kGrey);
}

}  // namespace vorda
