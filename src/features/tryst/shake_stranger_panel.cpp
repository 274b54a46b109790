/*
 * Runs a screen with two faces: a list of heroines under a race filter, and one heroine's figure,
 * favor, fatigue and trysts. The tryst rows loaded when the panel becomes ready feed both faces,
 * so they must be there before the first fill. A press on a list cell opens the second face, whose
 * invitation button sends a request; the reply picks the tryst and starts the meeting. The
 * meeting's end comes back through OnShowYaoYue and FreshAct, which draw the new counts. Frame
 * updates run only from OnShowYaoYue to OnHideYaoYue, and both the button's lock and the scrolling
 * pictures depend on them.
 */
#include "features/tryst/shake_stranger_panel.h"

#include "assets/pictures.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/tryst_configs.h"
#include "engine/object/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "features/guide/guide_manager.h"
#include "home/gaiden/gaiden_center.h"
#include "net/records/hero_records.h"
#include "net/requests/home_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/portraits.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"
#include "ui/widgets/panels/u_list.h"
#include "ui/widgets/screen/ui_background_adjustor.h"

namespace vorda {
namespace {

/// The shop page of the clover shortcuts.
constexpr int kCloverShop = 6;
constexpr int kCloverSubShop = 601;
/// More heroines than fit without scrolling.
constexpr int kShownHeroines = 6;
/// The heroine list's scroll bar at or below this has reached the end of the list.
constexpr float kListEnd = 0.05f;
// The same text that the end of a meeting passes to the guide's trigger; the two must match for
// the cancel on closing to concern that trigger.
constexpr char kRewardOver[] = "RewardOver";

/// The filter's options: every race, then each race.
const std::vector<std::string> kRaceOptions{"_txt_Label(1)_6", "Quality_R", "Quality_SR", "Quality_SSR", "Quality_UR"};

// Ratio(3, 5) gives "3/5"; nothing is clamped or reduced.
std::string Ratio(int have, int of) { return std::to_string(have) + "/" + std::to_string(of); }

/// The share of a maximum, as bars and sliders take it: they hold what lies past either end, and none of none is empty.
float Fraction(int have, int of) { return static_cast<float>(have) / static_cast<float>(of); }

}  // namespace

// The heroine list's cell.

void ShakeStrangerPanel::ActView::OnReady() {
  GridItem::OnReady();
  button->AddClickEvent(Bind(this, &ActView::OnButton));
}

void ShakeStrangerPanel::ActView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const ActData& row = data;
  NoYaoYue->SetActive(!row.isCanYaoYue);
  txtNoCount->SetActive(!row.isTrystCount);
  // Only one reason shows: with no tryst left her fatigue does not matter.
  txtNoJinLi->SetActive(row.isTrystCount && !row.isfauigueCost);
  // A row without hero data counts against a maximum of 0.
  valueCount->SetText(Ratio(row.TrystsLeft(), row.heroData ? row.heroData->TrystMax : 0));
  if (row.hc && row.hc->DefaultCard())
    imgHero->SetSprite(UtilGame::LoadAtlasSprite(imgHero, row.hc->DefaultCard()->IconHead()));
  // The player's own row takes its name from the locale, the others from their configuration, or
  // an empty name when they have none.
  const bool player = row.HeroID() == HeroConfig::PlayerTreeHeroID;
  txtName->SetText(player ? ToI18n("player_road_name") : (row.hc ? row.hc->HeroName : ""));
  // One ratio sets both the length and the color of the bar: a fatigue of 30 out of 120 fills a
  // quarter, beside the text "30/120".
  const float ratio = Fraction(row.cell->Fatigue, row.cell->FatigueMax);
  process->SetFillAmount(ratio);
  process->SetColor(TrystRows::FatigueColor(ratio));
  value->SetText(Ratio(row.cell->Fatigue, row.cell->FatigueMax));
}

// Tests the reasons in the order in which OnData shows them, so the tip agrees with the mark on
// the cell. The cell looks its panel up by type and opens nothing when there is none. Click runs
// in every case, after a refusal too.
void ShakeStrangerPanel::ActView::OnButton() {
  if (HasData()) {
    if (!data.isTrystCount) {
      TipsToolPanel::Show(ToI18n("119"), -1);
    } else if (!data.isfauigueCost) {
      TipsToolPanel::Show(ToI18n("120"), -1);
    } else if (const Handle<ShakeStrangerPanel> panel = CBGameUIManager::Instance()->GetPanel<ShakeStrangerPanel>()) {
      panel->OnShowYaoYue(data.HeroID());
    }
  }
  Click();
}

// A tryst's cell.

void ShakeStrangerPanel::ActViewYaoYue::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const ActDataYaoYue& row = data;
  txtStroyName->SetText(row.storyName);
  txtStroyNameUnLock->SetText(row.storyName);
  txtActivityValue->SetText(ToI18n("_txt_addtype") + "+" + std::to_string(row.ActivityAdd));
  txtFavorAdd->SetText(ToI18n("_txt_txtPropName") + "+" + std::to_string(row.FavorAdd));
  // State -1 is locked, 0 is new and every other value is finished. The new and finished marks are
  // set only for an unlocked tryst.
  const bool locked = row.state == -1;
  imgNormal->SetActive(!locked);
  imgLock->SetActive(locked);
  if (!locked) {
    ImageNew->SetActive(row.state == 0);
    ImageFinish->SetActive(row.state != 0);
  }
  // Set both ways, because a cell that hid its list for a row without rewards must show it again
  // for a row that has them.
  itemList->SetActive(!row.rewardList.empty());
  if (row.rewardList.empty()) return;
  std::vector<Handle<ItemTips>> tips;
  for (int i = 0; i < itemList->Count(); ++i) tips.push_back(itemList->Item(i));
  UtilGame::ShowItem(tips, row.rewardList);
}

// The panel.

void ShakeStrangerPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  for (TrystConfig* row : TrystConfig::_()->Rows()) m_listTrystConfig.push_back(row);
  BtnClose->AddClickEvent(Bind(this, &ShakeStrangerPanel::OnClose));
  BtnBack->AddClickEvent(Bind(this, &ShakeStrangerPanel::OnBack));
  ButtonYaoYue->AddClickEvent(Bind(this, &ShakeStrangerPanel::OnYaoYue));
  btnGaiden->AddClickEvent(Bind(this, &ShakeStrangerPanel::OnGaiden));
  HelpInfoManager::Instance().Regist(helpinfo);
  // Must follow the loading of the tryst rows above: Init goes through the filter to FreshAct,
  // which builds the heroine list from them.
  Init();
  for (const Handle<CBBridgeButton>& clover : {btnZhaorenCloverPlus, btnCloverPlus})
    clover->AddClickEvent([] { UtilGame::GoToShop(kCloverShop, kCloverSubShop, "", 0); });
  // The scroll view or its bar may be missing; the drop image then changes only when FreshAct
  // fills the list.
  const Handle<engine::ScrollView> scroll = gridHero->Source()->GetComponent<engine::ScrollView>();
  if (const Handle<engine::ScrollBar> bar = scroll ? scroll->VerticalScrollBar() : nullptr)
    bar->onValueChanged.Add(Bind(this, &ShakeStrangerPanel::OnScrollHeroes));
}

// The dispatch board takes this screen's place and goes back to it: opened with none to go back to, its back left the
// hub's banner alone on the screen, with no way that answered and the back key doing nothing.
void ShakeStrangerPanel::OnGaiden() { CBGameUIManager::Instance()->OpenWindow("PrincessDailyPanel", PanelName()); }

void ShakeStrangerPanel::Init() {
  ReLoad(PlayerResources::Instance()->HeroID, ArtistContent);
  UpdateDropDownItem();
}

// Draws the hero's current series into the given holder. A hero the player lacks, or one without a
// current series, leaves the holder as it was; a painting without a layout row is drawn at scale 1
// and ratio 1.
void ShakeStrangerPanel::ReLoad(int hid, Handle<RectTransform> artist) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(hid);
  if (!hero || !hero->CurrentSeriesConf) return;
  const int painting = hero->CurrentSeriesConf->PaintingID;
  const HonjinAssConfig* ass = HonjinAssConfig::_()->GetData(painting);
  const Handle<GameObject> figure =
      UtilGame::SetCharater(artist->GetTransform(), painting, ass ? ass->Common_Scale : 1, ass ? ass->ScreenRatio : 1);
  if (figure) figure->AddComponent<UIBackgroundAdjustor>();
}

void ShakeStrangerPanel::UpdateDropDownItem() {
  std::vector<std::string> options;
  for (const std::string& key : kRaceOptions) options.push_back(ToI18n(key));
  dpdClass->SetOptions({});
  dpdClass->SetOptions(std::move(options));
  dpdClass->onValueChanged.Remove(Bind(this, &ShakeStrangerPanel::onValueChanged));
  dpdClass->onValueChanged.Add(Bind(this, &ShakeStrangerPanel::onValueChanged));
  // Fills the list for the option already selected, without waiting for a change.
  FreshAct(dpdClass->Value());
}

void ShakeStrangerPanel::onValueChanged(int index) {
  // The bounds test guards only the caption; the list is refreshed in either case, from the
  // dropdown's own value.
  if (index >= 0 && index < static_cast<int>(dpdClass->Options().size()))
    CaptionText->SetText(dpdClass->Options()[index]);
  FreshAct(dpdClass->Value());
}

void ShakeStrangerPanel::FreshAct(int heroRace) {
  std::vector<ActData> rows = TrystRows::Heroines(heroRace, m_listTrystConfig);
  // Counted before the rows are moved into the grid, which may leave the vector empty. Six
  // heroines hide the drop image, seven show it.
  const bool moreHeroines = rows.size() > kShownHeroines;
  gridHero->SetData(std::move(rows), 0);
  dropImage->SetActive(moreHeroines);
}

// A value of 0.5 shows the image, while 0.05 already hides it.
void ShakeStrangerPanel::OnScrollHeroes(float value) { dropImage->SetActive(value > kListEnd); }

void ShakeStrangerPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  redpoint->SetActive(GaidenCenter::Instance()->IsAnyFinish());
}

// Serves both a press in the list and the end of a meeting, where it redraws the same heroine with
// her new values. The id kept here is the one that the invitation sends and that the meeting draws
// its chibi from.
void ShakeStrangerPanel::OnShowYaoYue(int hid) {
  SetActiveUpdate(true);
  yaoyuewushi->SetActive(true);
  yaoyue->SetActive(false);
  BtnClose->SetActive(false);
  BtnBack->SetActive(true);
  TL->SetActive(false);
  BL->SetActive(false);
  m_HeroID = hid;
  ReLoad(hid, ArtistContentHero);
  ArtistContentHero->GetGameObject()->SetActive(true);
  ArtistContent->GetGameObject()->SetActive(false);
  FreshActYaoYue(hid);
  RefreshFavorInfo(hid);
  OnBindData();
}

// Undoes each switch of OnShowYaoYue; an object added to one must be added to the other. The
// heroine's id is kept.
void ShakeStrangerPanel::OnHideYaoYue() {
  SetActiveUpdate(false);
  yaoyuewushi->SetActive(false);
  yaoyue->SetActive(true);
  BtnClose->SetActive(true);
  TL->SetActive(true);
  BL->SetActive(true);
  BtnBack->SetActive(false);
  ArtistContentHero->GetGameObject()->SetActive(false);
  ArtistContent->GetGameObject()->SetActive(true);
  ReLoad(PlayerResources::Instance()->HeroID, ArtistContent);
  OnBindData();
}

void ShakeStrangerPanel::OnBack() { OnHideYaoYue(); }

void ShakeStrangerPanel::OnBindData() {}

void ShakeStrangerPanel::RefreshFavorInfo(int hid) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(hid);
  // Without the hero, the fields keep what they showed before.
  if (!hero) return;
  favorLevel->SetText(std::to_string(hero->FavorLevel));
  favorSlider->SetValue(hero->FavorExpPercent());
  favorRate->SetText(hero->FavorExpProgress());
  txtFatigueCost->SetText("-" + std::to_string(TrystRows::FatigueCostOf(hid, m_listTrystConfig)));
  fatigueRate->SetText(Ratio(hero->Fatigue, hero->FatigueMax));
  fatigueSlider->SetValue(Fraction(hero->Fatigue, hero->FatigueMax));
  const Game::HeroData* road = engine::Global<PlayerPorts>().growthRoadOf(hid);
  // The road holds the trysts used, so the text shows those left: a maximum of 5 with 2 used gives
  // "3/5". Without a road it reads "0/0".
  heroYaoYueCount->SetText(road ? Ratio(road->TrystMax - road->TrystCount, road->TrystMax) : Ratio(0, 0));
  heroName->SetText(hero->Config ? hero->Config->HeroName : "");
}

void ShakeStrangerPanel::FreshActYaoYue(int hid) {
  yaoyueGrid->SetData(TrystRows::TrystsOf(hid, m_listTrystConfig), 0);
}

void ShakeStrangerPanel::OnClose() {
  GuideManager::RaiseTriggerCancel(kRewardOver);
  Back();
}

// One press locks the button until lockTime has passed on the frame clock, whether or not a reply
// has come. Presses during the lock return before the timer is reset, so they do not lengthen it.
void ShakeStrangerPanel::OnYaoYue() {
  if (!isCanClick) return;
  isCanClick = false;
  currentTime = 0;
  ShakeStrangerPanelProtocol::SendRPC(Bind(this, &ShakeStrangerPanel::SendRPCCallback), m_HeroID);
}

void ShakeStrangerPanel::SendRPCCallback(int trystID) {
  // Kept for the whole meeting, which reads its story, pictures, gains and rewards from this row.
  // An unknown id gives null, and no meeting starts.
  m_TryC = TrystConfig::_()->GetData(trystID);
  if (m_TryC) PlayAnimation();
}

void ShakeStrangerPanel::onUpdate() {
  CBBridgePanelBase::onUpdate();
  currentTime += engine::Time::Delta();
  if (currentTime >= lockTime) isCanClick = true;
  // Takes up the flag that the meeting's routine and tweens raise, so each picture starts from a
  // frame update and not from within the tween of the one before.
  AnimationUpdate();
}

}  // namespace vorda
