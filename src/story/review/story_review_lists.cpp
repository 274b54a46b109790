/*
 * Fills the three grids of the story review and reacts to taps on their cells. Each panel's Init
 * takes a grid made by the caller, and filters and sorts configuration rows into it; the cell
 * classes then draw one row each and pass button clicks on. A tap leads to the hub's hero page,
 * the memories panel or the full-size picture. The hero and side-story lists are filled once,
 * while the gallery is filled again at each page change and each Show, so newly unlocked pictures
 * appear there.
 */
#include "story/review/story_review_lists.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "core/text/text.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "design/stories/story_chapter_config.h"
#include "engine/ui/widgets/button.h"
#include "player/player_resources.h"
#include "story/panels/memories_panel.h"
#include "story/review/story_review_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kHeroPictures[] = "UIMain/Img/Bg/growroad/";
constexpr char kSeveralHeroes[] = "benzhen";
constexpr char kLockedCG[] = "cg/cg_00_00";
constexpr int kSideStoryList = 1;

// Ids below 1 stand for no single heroine and are answered without asking the player data.
bool IsOwned(int heroID) { return heroID >= 1 && PlayerResources::Instance()->GetHero(heroID) != nullptr; }

bool IsLocked(const HeroCGConfig& cg) {
  return PlayerResources::Instance()->GetCGStoryState(cg.ID) == Game::HeroInfoState::HeroInfoState_Lock;
}

}  // namespace

void HeroStoryView::OnReady() {
  GridViewItem::OnReady();
  btn->onClick.Add(Bind(this, [this] { Click(); }));
}

void HeroStoryView::OnData(HeroStoryChapterConfig* const& row) {
  GridViewItem::OnData(row);
  // A cell without a row keeps what it showed before.
  if (!HasData() || !data) return;
  // The entry of several heroines has an id below 1 and is never covered. A covered cell also
  // loses its button, so a heroine who is not owned cannot be opened from here.
  const bool isCovered = data->HeroID >= 1 && !IsOwned(data->HeroID);
  notget->GetGameObject()->SetActive(isCovered);
  btn->SetInteractable(!isCovered);
  const HeroConfig* hero = HeroConfig::_()->GetData(data->HeroID);
  // Picture and name fall back separately: a heroine without a default card gets the shared
  // picture but keeps her own name, and a row without a heroine gets both the shared picture and
  // the shared title.
  const CardConfig* card = hero ? hero->DefaultCard() : nullptr;
  imgHero->SetSprite(
      UtilGame::LoadAtlasSprite(imgHero, std::string(kHeroPictures) + (card ? card->PinyinName : kSeveralHeroes)));
  txtName->SetText(hero ? hero->HeroName : ExtentionNorra::ToI18n("multi-story"));
}

void GaideStoryView::OnReady() {
  GridViewItem::OnReady();
  btn->onClick.Add(Bind(this, [this] { Click(); }));
}

void GaideStoryView::OnData(StoryChapterConfig* const& row) {
  GridViewItem::OnData(row);
  if (!HasData() || !data) return;
  UtilGame::ShowImage(Image1, data->Image);
  UtilGame::ShowImage(imgTitle, data->Image2);
}

void CGView::OnReady() {
  GridViewItem::OnReady();
  btn->onClick.Add(Bind(this, [this] { Click(); }));
}

void CGView::OnData(HeroCGConfig* const& row) {
  GridViewItem::OnData(row);
  if (!HasData() || !data) return;
  // The lock is checked first, so a locked picture's own path and name never reach the cell.
  if (IsLocked(*data)) {
    UtilGame::ShowImageCG(img, kLockedCG);
    name->SetText(ExtentionNorra::ToI18n("ui-stage-locked"));
    return;
  }
  // The grid uses the small version of the picture: "cg/abc" becomes "cg/small_cg/abc".
  UtilGame::ShowImageCG(img, ReplaceAll(data->Path, "cg/", "cg/small_cg/"));
  name->SetText(ExtentionNorra::ToI18n(data->Des));
}

void HeroStoryPanel::Init(Handle<GridViewPanel<HeroStoryView>> grid) {
  _rootTrans = GetTransform();
  gridHero = grid;
  // The exchange yields true on the first call only. Later calls renew the two handles above but
  // leave the rows and the click handler alone.
  if (!std::exchange(firstShow, false)) return;
  std::vector<HeroStoryChapterConfig*> heroes;
  for (HeroStoryChapterConfig* row : HeroStoryChapterConfig::SortedHeroList) {
    const HeroConfig* hero = HeroConfig::_()->GetData(row->HeroID);
    if (row->HeroID < 1 || (hero && hero->IsOpen)) heroes.push_back(row);
  }
  // False sorts before true, so the row with id 0 leads, then owned heroines, then the others,
  // each group by Order. An owned one with Order 5 therefore stands before one not owned with
  // Order 2. Equal keys keep their order from SortedHeroList.
  std::ranges::stable_sort(heroes, {}, [](const HeroStoryChapterConfig* row) {
    return std::tuple(row->HeroID != 0, !IsOwned(row->HeroID), row->Order);
  });
  gridHero->SetData(std::move(heroes), 0);
  // The tap does not open a page itself; the hub does, if the manager has one, and it also hides
  // this list.
  gridHero->OnClick = Bind(this, [this](HeroStoryChapterConfig* row) {
    HeroID = row->HeroID;
    if (const Handle<StoryReviewPanel> hub = CBGameUIManager::Instance()->GetPanel<StoryReviewPanel>()) {
      hub->ChangeHero(HeroID);
    }
  });
}

void HeroStoryPanel::Show() { ExtentionNorra::SetActive(_rootTrans, true); }

void HeroStoryPanel::Hide() { ExtentionNorra::SetActive(_rootTrans, false); }

std::vector<CommonStoryConfig> HeroStoryPanel::GetTaleStoryList(int heroID) {
  return ActivityTaleConfig::GetStoryListByHeroID(heroID, true);
}

void GaidenStoryPanel::Init(Handle<GridViewPanel<GaideStoryView>> grid) {
  _rootTrans = GetTransform();
  gridStory = grid;
  if (!std::exchange(firstShow, false)) return;
  std::vector<StoryChapterConfig*> groups;
  for (StoryChapterConfig* row : StoryChapterConfig::_()->GetDataList()) {
    // The chapter table holds other kinds of rows too; just those with story type 1 belong in this
    // list.
    if (row->storyType == kSideStoryList) groups.push_back(row);
  }
  gridStory->SetData(std::move(groups), 0);
  gridStory->OnClick = [](StoryChapterConfig* row) {
    const Handle<MemoriesPanel> memories = CBGameUIManager::Instance()->OpenWindow<MemoriesPanel>();
    if (!memories) return;
    // Every subtype other than Gaiden is looked up as an activity story.
    const bool isGaiden = row->subStoryType == StoryChapterConfig::SubStoryType::Gaiden;
    memories->SetStoryInfo(isGaiden ? Game::StoryClass::StoryClass_Gaiden : Game::StoryClass::StoryClass_Activity,
                           row->ID, -1);
  };
}

void GaidenStoryPanel::Show() { ExtentionNorra::SetActive(_rootTrans, true); }

void GaidenStoryPanel::Hide() { ExtentionNorra::SetActive(_rootTrans, false); }

// The button listeners are added on each call, outside the firstShow guard, so Init is meant to
// run once per gallery object, as the review panel does.
void CGStoryPanel::Init(Handle<GridViewPanel<CGView>> grid) {
  _rootTrans = GetTransform();
  cgNode = _rootTrans->Find("cg");
  fullscreenCG = _rootTrans->Find("cg/fullscreenCG")->GetComponent<engine::Image>();
  ExtentionNorra::SetActive(cgNode, false);
  fullscreenCG->GetComponent<engine::Button>()->onClick.Add(Bind(this, &CGStoryPanel::OnBtnCGClick));
  gridCG = grid;
  btn1 = _rootTrans->Find("btnPage1")->GetComponent<engine::Button>();
  btn2 = _rootTrans->Find("btnPage2")->GetComponent<engine::Button>();
  btn1->onClick.Add(Bind(this, [this] { changeSelect(1); }));
  btn2->onClick.Add(Bind(this, [this] { changeSelect(2); }));
  // curPage is static and may still hold 1 from an earlier gallery. Without this reset,
  // changeSelect would return early and leave the new grid empty.
  curPage = -1;
  changeSelect(1);
  if (std::exchange(firstShow, false)) gridCG->OnClick = Bind(this, &CGStoryPanel::OnCGClick);
}

void CGStoryPanel::Show() {
  ExtentionNorra::SetActive(_rootTrans, true);
  // Forgetting the page forces a refill, so the gallery comes back on page 1 with current lock
  // states.
  curPage = -1;
  changeSelect(1);
}

void CGStoryPanel::Hide() { ExtentionNorra::SetActive(_rootTrans, false); }

void CGStoryPanel::changeSelect(int page) {
  if (page == curPage) return;
  curPage = page;
  ExtentionNorra::SetActive(btn1->GetTransform()->Find("imgSelect"), page == 1);
  ExtentionNorra::SetActive(btn2->GetTransform()->Find("imgSelect"), page == 2);
  std::vector<HeroCGConfig*> pictures;
  for (HeroCGConfig* cg : HeroCGConfig::_()->GetDataList()) {
    if (cg->Page == page) pictures.push_back(cg);
  }
  // Pictures with the same Order are sorted by ID: the pairs (2, 10), (1, 30) and (1, 20) come out
  // as 20, 30, 10.
  std::ranges::stable_sort(pictures, {}, [](const HeroCGConfig* cg) { return std::pair(cg->Order, cg->ID); });
  gridCG->SetData(std::move(pictures), 0);
}

// A locked picture answers with its unlock hint and leaves the overlay closed.
void CGStoryPanel::OnCGClick(HeroCGConfig* cg) {
  if (!cg) return;
  if (IsLocked(*cg)) {
    TipsToolPanel::Show(ExtentionNorra::ToI18n(cg->UnlockTips), -1);
    return;
  }
  ExtentionNorra::SetActive(cgNode, true);
  // The overlay takes the unchanged path, hence the full-size picture and not the small one of the
  // grid.
  UtilGame::ShowImageCG(fullscreenCG, cg->Path);
}

void CGStoryPanel::OnBtnCGClick() { ExtentionNorra::SetActive(cgNode, false); }

}  // namespace vorda
