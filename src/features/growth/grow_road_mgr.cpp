/*
 * Holds the server's record of each heroine and carries a study from the tap to its reward. Pushes
 * fill DicHeroData, and the queries read it through GetHeroData, whose null means that no record
 * has come. reqStudyClick keeps the sent request in req; StudyClickCallBack has PlayAwardItem read
 * it and only then clears it. A story reward runs on through StartStory and onStart to onFinish,
 * which puts the card's portrait back. The tree panels are looked up at each step, as one may be
 * closed in between.
 */
#include "features/growth/grow_road_mgr.h"

#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/stories/side_story_configs.h"
#include "features/growth/player_tree/grow_road_player_tree.h"
#include "features/growth/tree/grow_road_tree.h"
#include "features/guide/guide_manager.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/ports.h"
#include "home/hub/hon_jin_camera.h"
#include "net/requests/hero_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "story/panels/avg_review_panel.h"
#include "story/runner/c_story_model.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/hero_talk_small_panel.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

// Records arrive as pushes, so a manager made anew with a scene would know no heroine until the
// next snapshot.
void GrowRoadMgr::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

/// The panel, while it is open; none where there are no screens at all.
template <class Panel>
Handle<Panel> OpenPanel() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->GetPanel<Panel>() : nullptr;
}

Handle<GrowRoadTree> OpenTree() { return OpenPanel<GrowRoadTree>(); }

Handle<GrowRoadPlayerTree> OpenPlayerTree() { return OpenPanel<GrowRoadPlayerTree>(); }

}  // namespace

void GrowRoadMgr::UpdateGRData(const std::vector<Game::HeroData>& datas) {
  // A snapshot replaces everything: a heroine who is not in it loses her record. If an id comes
  // twice, the later record stays.
  DicHeroData.clear();
  for (const Game::HeroData& data : datas) DicHeroData[data.HeroID] = data;
}

void GrowRoadMgr::UpdateGRData(const Game::HeroData& data) {
  DicHeroData[data.HeroID] = data;
  if (const Handle<GrowRoadTree> tree = OpenTree()) tree->FreshGrid();
  if (const Handle<GrowRoadPlayerTree> tree = OpenPlayerTree()) tree->FreshGrid();
}

void GrowRoadMgr::UpdateGRData(const Game::HeroInfoData& data) {
  const int heroId = OwnerOfEntry(data);
  if (heroId == 0) return;
  if (Game::HeroData* record = GetHeroData(heroId)) {
    // This refers to the list inside the stored record, so the assignment below changes
    // DicHeroData itself. AddNew does not look for the id, so an id that comes twice is listed
    // twice.
    std::vector<Game::HeroInfo>& entries = *EntriesOf(*record, data.HeroInfoType);
    entries = AddNew(entries, {data.InfoID, Game::HeroInfoState::HeroInfoState_Unread});
  }
  // The reports' answer hook is not called for an unlocked line: it would end the read on its way, whose answer an
  // unlock is not.
  if (const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroId)) hero->UpdateHeroInfo(data);
}

std::vector<Game::HeroInfo> GrowRoadMgr::AddNew(const std::vector<Game::HeroInfo>& data, const Game::HeroInfo& hd) {
  std::vector<Game::HeroInfo> added = data;
  added.push_back(hd);
  return added;
}

Game::HeroData* GrowRoadMgr::GetHeroData(int heroID) {
  auto found = DicHeroData.find(heroID);
  // The map's iterator gives its value as const through `second`; value() is the way to a record
  // that callers can change.
  return found == DicHeroData.end() ? nullptr : &found.value();
}

bool GrowRoadMgr::IsPlayer(int id) { return id == Player; }

int GrowRoadMgr::PlayerID() { return Player; }

bool GrowRoadMgr::IsOwn(int id) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(id);
  return hero && hero->OpenHonjin && GetHeroData(id);
}

bool GrowRoadMgr::IsStudyed(int heroid, int gridid) {
  const Game::HeroData* record = GetHeroData(heroid);
  // Grid 0 is true even without a record, so a root node passes the parent test of
  // GetHeroCanUnlockGird.
  return gridid == 0 || (record && Contains(record->WarriorRoad, gridid));
}

int GrowRoadMgr::GetGridUnlockCount(int heroId) {
  const Game::HeroData* record = GetHeroData(heroId);
  return record ? std::ssize(record->WarriorRoad) : 0;
}

int GrowRoadMgr::GetHeroPaintingID(int heroId) { return PaintingMgr::HeroPaintingID(heroId); }

void GrowRoadMgr::reqStudyClick(int heroId, int gridId) {
  if (_req != -1) return TipsToolPanel::Show(ExtentionNorra::ToI18n("ERR_GROWROAD_WAIT_FOR_REQ"), -1);
  // A second study is not sent, and `req` must still name the first when its answer comes.
  const Game::GetWarriorRoadReq study{heroId, gridId};
  if (WarriorProtocol::SendRPC(Bind(this, &GrowRoadMgr::StudyClickCallBack), study)) req = study;
}

void GrowRoadMgr::StudyClickCallBack() {
  if (const Handle<GrowRoadTree> tree = OpenTree()) tree->PlayUnlockEffect();
  // Must run before req is cleared below, since it finds the node by req's ids.
  PlayAwardItem();
  if (const Handle<GrowRoadTree> tree = OpenTree()) tree->HeroWarriorRoadChanged();
  if (const Handle<GrowRoadPlayerTree> tree = OpenPlayerTree()) tree->PlayUnlockEffect();
  _req = -1;
  req = {};
  GuideManager::RaiseTrigger(GuideEnums::TriggerType::InitOver, "GrowRoadPlayerTreeStudyed");
}

void GrowRoadMgr::PlayAwardItem() {
  using enum Game::WarriorRoadAwardType;
  // A study in the player's own tree is not looked up here, and plays no award.
  const auto* node = IsPlayer(req.HeroID) ? nullptr : WarriorRoadConfig::_()->GetItemByGridid(req.GridID, req.HeroID);
  if (!node) return;
  const int awardID = ExtentionBase::ToInt(ExtentionBase::GetAt(node->awardParam, 0));
  switch (node->awardType) {
    case WarriorRoadAwardType_Story:
    case WarriorRoadAwardType_StoryRiChang:
    case WarriorRoadAwardType_StoryHuDong:
      if (const HeroStoryConfig* story = HeroStoryConfig::_()->GetData(awardID)) StartStory(story->Path);
      break;
    case WarriorRoadAwardType_CG:
      if (const Handle<CgPanel> panel = CBGameUIManager::Instance()->OpenWindow<CgPanel>()) panel->SetCg(awardID);
      break;
    case WarriorRoadAwardType_Voice: {
      const HeroConfig* hero = HeroConfig::_()->GetData(req.HeroID);
      const Handle<GrowRoadTree> tree = OpenTree();
      // The line is hung on the open tree's smallTalk, so without that screen it is not played.
      if (hero && tree) {
        const int cardID = hero->DefaultCard() ? hero->DefaultCard()->CardId : 0;
        HeroTalkSmallPanel::PlayDialog(awardID, cardID, tree->smallTalk->GetGameObject(), {0, 0}, {75, 200}, false);
      }
      break;
    }
    default: break;
  }
}

void GrowRoadMgr::StartStory(const std::string& path) {
  _StoryPath = path;
  onStart();
}

void GrowRoadMgr::onStart() {
  const CProcess::ProcessDelegete finish = Bind(this, &GrowRoadMgr::onFinish);
  const Handle<CProcess> story =
      CStoryModel::Instance()->CreateLivingStory(Game::StoryClass::StoryClass_None, _StoryPath, finish, finish);
  // Marked before the story and played in onFinish, so the attribute effect waits until the story
  // is over.
  if (const Handle<GrowRoadTree> tree = OpenTree()) tree->MarkBreakAttrChangeEffect();
  if (story) {
    PaintingMgr::SafeClose();
  } else {
    // No story was made, so nothing would call the finish handler; this call lets the marked
    // effect play all the same. onFinish does not use its argument, so null will do.
    onFinish(nullptr);
  }
}

// Both the end and the closing of the story come here.
void GrowRoadMgr::onFinish(Handle<CProcess> process) {
  if (const Handle<GrowRoadTree> tree = OpenTree()) tree->PlayAttributeChangeEffect();
  HonJinApi::Quit();
  if (const std::shared_ptr<Card> card = engine::Global<ModePorts>().cardWindowCard()) ShowCardPortrait(card);
}

void GrowRoadMgr::ShowCardPortrait(const std::shared_ptr<Card>& card) {
  const Handle<PaintingMgr> portraits = PaintingMgr::Instance();
  portraits->ShowCardPainting(card, SceneType::Normal, -1, "", "", true, {}, PaintingMgr::InitPaintingLayer, {}, false);
  portraits->SetCharaterPositionX(-2.81f);
  // x is set outright, but y is moved by 0.5 from where ShowCardPainting left it, so this must
  // come after that call and run once for each showing.
  portraits->SetCharaterPositionY(portraits->GetCharaterPositionY() + 0.5f);
  portraits->SetTouchArea(PaintingMgr::AllClose);
}

}  // namespace vorda
