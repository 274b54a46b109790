/*
 * Fills a scrolling grid with the open heroines and leads from a tapped one to her road, or from
 * the player button to the player's own tree. The sorted list is made once, when the panel gets
 * ready, and handed to the grid; later events refresh the grid's items but do not sort again. A
 * cell keeps the record it was given, while its red dot and favor mark are asked from the managers
 * whenever it is marked anew. The two world events registered in OnReady are taken back in
 * OnDispose.
 */
#include "features/growth/road/grow_road_panel.h"

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/player_tree/grow_road_player_tree.h"
#include "features/portrait/favor/fans_mgr.h"
#include "player/function_ids.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/effects/ui_masks.h"

namespace vorda {
namespace {

constexpr char kPicturePath[] = "UIMain/Img/Bg/growroad/";
/// Opens a heroine's road in the scripts, which lead on to her tree.
constexpr char kShowHeroFetter[] = "util.showHeroFetter";

PlayerResources& Store() { return *PlayerResources::Instance(); }

bool IsPlayerRoadLocked(bool showTip) { return Store().IsFunctionLocked(GrowRoadPanel::kPlayerRoadFunction, showTip); }

/// Her current card series when she is owned and has one, else that of her hero row.
const CardSeriesDesign* PictureSeries(const HeroConfig& row) {
  const std::shared_ptr<Hero> hero = Store().GetHero(row.HeroID);
  return hero && hero->CurrentSeriesConf ? hero->CurrentSeriesConf : row.seriesConfig;
}

/// Those not at home are ordered by hero id alone, an owned one among them too: her favour, weighed only against
/// another owned heroine while a heroine not owned goes by id, could make the order run round in a circle, which no
/// sort can keep.
auto SortKey(const GRHeroConfig& record) {
  const int id = record._HC->HeroID;
  const bool atHome = record._get == 1;
  const std::shared_ptr<Hero> hero = atHome ? Store().GetHero(id) : nullptr;
  // Smaller tuples come first, so the flags are negated and the favor is made negative. A heroine
  // 12 at home with FavorLevel 5 and FavorNum 20 gives (true, false, -5, -20, 12) and stands
  // before one at home with level 3, whose third field is -3. One not at home gives (true, true,
  // 0, 0, id), which leaves only the id to decide.
  return std::tuple(!GrowRoadMgr::IsPlayer(id), !atHome, hero ? -hero->FavorLevel : 0, hero ? -hero->FavorNum : 0, id);
}

}  // namespace

// Gives 0 only when both records have the same hero id and the same home state, since the id
// closes the key. The favor is read from the store at each call and is not part of the record.
int GRHeroConfig::CompareTo(const GRHeroConfig& other) const {
  const auto mine = SortKey(*this), theirs = SortKey(other);
  return mine < theirs ? -1 : theirs < mine ? 1 : 0;
}

// Owning her is not enough: without OpenHonjin she is recorded as 0, sorted behind those at home
// and drawn in the dim colour.
GRHeroConfig GrowRoadPanel::MakeRecord(const HeroConfig* row) {
  const std::shared_ptr<Hero> hero = Store().GetHero(row->HeroID);
  return {row, hero && hero->OpenHonjin ? 1 : 0};
}

std::vector<GRHeroConfig> GrowRoadPanel::GetHeroList() {
  std::vector<GRHeroConfig> heroes;
  for (const HeroConfig* row : HeroConfig::_()->GetAllItem()) {
    // The player's row is skipped, so the first field of the sort key is the same for all rows of
    // this list.
    if (row->IsOpen && !GrowRoadMgr::IsPlayer(row->HeroID)) heroes.push_back(MakeRecord(row));
  }
  SortSafely(heroes, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  return heroes;
}

void GrowRoadPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  WorldEvent::RegisterEvent(EventConfig::FAN_EVENT, Bind(this, &GrowRoadPanel::Onfandata));
  Fresh();
  // Tested silently here and captured by value: the tint and the button's action keep this answer
  // until the panel is made ready again. Only a tap on the locked button asks once more with
  // showTip set.
  const bool locked = IsPlayerRoadLocked(false);
  btnPlayerRoad->AddClickEvent(Bind(this, [this, locked] {
    if (locked) {
      IsPlayerRoadLocked(true);
      return;
    }
    OpenPlayerTree();
  }));
  btnBack->AddClickEvent(Bind(this, &GrowRoadPanel::onCloseClick));
  WorldEvent::RegisterEvent(EventConfig::HERO_DATA_EVENT, Bind(this, &GrowRoadPanel::RefreshHeroDate));
  const Color tint = locked ? diablecolor : Color::kWhite;
  if (const Handle<engine::Image> face = btnPlayerRoad->Source()->GetComponent<engine::Image>()) face->SetColor(tint);
  btnPlayerRoadbg->SetColor(tint);
  ShowPlayerRed();
  if (const Handle<UIImageMask> mask = gridHero->Source()->GetComponent<UIImageMask>()) mask->SetMat();
}

void GrowRoadPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  gridHero->FreshItems();
}

void GrowRoadPanel::OnDispose() {
  // These must stay the same pairs of event and handler that OnReady registered, so an event added
  // there needs its line here.
  WorldEvent::UnRegisterEvent(EventConfig::FAN_EVENT, Bind(this, &GrowRoadPanel::Onfandata));
  WorldEvent::UnRegisterEvent(EventConfig::HERO_DATA_EVENT, Bind(this, &GrowRoadPanel::RefreshHeroDate));
  CBBridgePanelBase::OnDispose();
}

void GrowRoadPanel::Fresh() {
  list = GetHeroList();
  // The present selection is handed back to the grid with the new data.
  gridHero->SetData(list, gridHero->SelectIndex);
}

void GrowRoadPanel::ShowPlayerRed() {
  imgPlayerRed->SetActive(GrowRoadMgr::Instance()->HeroGrowroadRed(GrowRoadMgr::PlayerID()));
}

void GrowRoadPanel::OpenPlayerTree() {
  const auto tree = CBGameUIManager::Instance()->OpenWindow(GrowRoadPlayerTree::kName, -1).As<GrowRoadPlayerTree>();
  if (tree) tree->ReLoad(GrowRoadMgr::Player);
}

// Rebinds only cells that show her at the moment, with a record built from the store's present
// state. The panel's list keeps its old record and order, and an id without a row changes nothing.
void GrowRoadPanel::FreshHero(int heroID) {
  const HeroConfig* row = HeroConfig::_()->GetData(heroID);
  if (!row) return;
  for (const Handle<GrowRoadView> cell : gridHero->GetItemList()) {
    if (cell->HasData() && cell->Data()._HC == row) cell->SetData(MakeRecord(row), cell->groupIndex, cell->dataIndex);
  }
}

void GrowRoadPanel::onCloseClick(const CBEvent&) { Back(); }

void GrowRoadPanel::Onfandata(const CBEvent&) {
  gridHero->FreshItems();
  ShowPlayerRed();
}

void GrowRoadPanel::RefreshHeroDate(const CBEvent&) {
  if (gridHero) gridHero->FreshItems();
  ShowPlayerRed();
}

void GrowRoadPanel::GrowRoadView::OnReady() {
  GridViewItem::OnReady();
  btn->AddClickEvent(Bind(this, &GrowRoadView::OnCellClick));
}

void GrowRoadPanel::GrowRoadView::ShowMarks() {
  const int heroId = _GRHeroConfig._HC->HeroID;
  const bool redOpen = !Store().IsFunctionLocked(FunctionID::FetterHeroHuima, false);
  imgRed->GetGameObject()->SetActive(redOpen && GrowRoadMgr::Instance()->IsHeroRed(heroId));
  favorBuff->GetGameObject()->SetActive(FansMgr::_().IsfavorBuff(heroId));
}

void GrowRoadPanel::GrowRoadView::OnData(const GRHeroConfig& record) {
  GridViewItem::OnData(record);
  // Must be stored before ShowMarks, which reads the hero id from this field and not from the
  // argument.
  _GRHeroConfig = record;
  if (!HasData() || !record._HC) return;
  const HeroConfig& row = *record._HC;
  ShowMarks();
  UtilGame::ShowImage(imgBg, row.GrowRoadBg);
  const bool player = GrowRoadMgr::IsPlayer(row.HeroID);
  const std::shared_ptr<Hero> hero = Store().GetHero(row.HeroID);
  // The innkeeper is drawn as owned whatever _get says, but without the favor parts.
  if (record._get == 1 || player) {
    imgHero->SetColor(Color::kWhite);
    txtName->SetColor(Color::kWhite);
    notget->SetActive(false);
    baseFavor->SetActive(!player);
    favorIcon->GetGameObject()->SetActive(!player);
    favorLevel->SetText(player || !hero ? "" : std::to_string(hero->FavorLevel));
  } else {
    imgHero->SetColor(diablecolor);
    txtName->SetColor(diablecolor);
    notget->SetActive(true);
    baseFavor->SetActive(false);
  }
  // Depends on the hero alone and not on _get, so an owned heroine who is not at home, and so is
  // dimmed, can still have this icon in white.
  Icon_shanka->SetColor(hero && hero->hasFlashCard() ? Color::kWhite : diablecolor);
  txtName->SetText(player ? ExtentionNorra::ToI18n("player_road_name") : row.HeroName);
  const CardSeriesDesign* series = player ? row.seriesConfig : PictureSeries(row);
  // Without a series the image gets an empty path, which keeps the null series from being read.
  UtilGame::ShowImage(imgHero, series ? kPicturePath + series->name : "");
  if (const Handle<UIImageMask> mask = Source()->GetComponentInParent<UIImageMask>()) {
    mask->SetMat(parentPanel ? parentPanel->gridHero->Source()->GetTransform() : nullptr);
  }
}

// The lighter refresh: only the red dot and the favor mark are renewed, while name, picture and
// colours wait for the next OnData.
void GrowRoadPanel::GrowRoadView::OnChange() {
  GridViewItem::OnChange();
  if (HasData() && _GRHeroConfig._HC) ShowMarks();
}

void GrowRoadPanel::GrowRoadView::OnCellClick() {
  // Ownership is asked at the time of the tap, because the record's _get dates from when the
  // record was made.
  if (HasData() && _GRHeroConfig._HC && GrowRoadMgr::Instance()->IsOwn(_GRHeroConfig._HC->HeroID)) {
    const int heroId = _GRHeroConfig._HC->HeroID;
    if (GrowRoadMgr::IsPlayer(heroId)) {
      if (parentPanel) parentPanel->OpenPlayerTree();
    } else if (const LuaFunction script = VordaLua::Globals().GetInPath<LuaFunction>(kShowHeroFetter)) {
      script.Call(heroId);
    }
  }
  // Runs for every tap, including one on a heroine who is not owned and opens nothing.
  Click();
}

}  // namespace vorda
