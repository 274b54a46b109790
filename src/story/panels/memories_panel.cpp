/*
 * Lists the stories of a chapter or page and replays the one that is tapped. SetStoryInfo picks
 * the section by story class and fills its list, and each cell works out its locked, unread and
 * reward state from PlayerResources. A tap reaches onClick, which marks the story as read, records
 * it and starts a CProcess; the end of that process comes back through FinishReplay, which may
 * claim the reward. The running replay is kept in static members, because it can end after the
 * panel has gone, so there is one replay at a time for all panels of this class.
 */
#include "story/panels/memories_panel.h"

#include "assets/pictures.h"
#include "core/objects/activation.h"
#include "core/text/text.h"
#include "core/util/values.h"
#include "design/stories/side_story_configs.h"
#include "design/stories/story_chapter_config.h"
#include "design/stories/story_extra_configs.h"
#include "engine/object/enum_names.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/ui/widgets/button.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/progress_protocols.h"
#include "player/player_resources.h"
#include "story/panels/story_lists.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::StoryClass;
using enum Game::HeroInfoState;

constexpr char kLockedCG[] = "cg/cg_00_00";
constexpr char kLockedTitle[] = "?  ?  ?";
/// A heroine's pages 4 and 5 are plain lists, numbered in their order.
bool IsPlainPage(int pageID) { return pageID == 4 || pageID == 5; }

template <class T>
Handle<T> PartOf(Handle<CBView> section, std::string_view path) {
  const Handle<Transform> found = section->GetRectTransform()->Find(path);
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void MemoryItem::OnReady() {
  GridItem::OnReady();
  btn->onClick.Add(Bind(this, [this] { Click(); }));
}

void MemoryItem::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  txtTitle->SetText(ExtentionGame::ToVertical(data.storyName));
  txtIndex->SetText(data.storyNum);
  const Game::HeroInfoState state = PlayerResources::Instance()->GetStoryState(data.storyClass, data.storyID);
  const bool isLocked = state == HeroInfoState_Lock;
  ExtentionNorra::SetActive(txtUnlock, isLocked);
  btn->SetInteractable(!isLocked);
  imgNew->GetGameObject()->SetActive(state == HeroInfoState_Unread);
  // Replaces the real name set above, so a locked story does not give it away; its number stays
  // visible.
  if (isLocked) txtTitle->SetText(kLockedTitle);
  imgBg->SetColor(isLocked ? Color::kGrey : Color::kWhite);
  txtIndex->SetColor(UtilGame::FormatColor(isLocked ? "444444FF" : "040000FF"));
  if (data.storyClass != StoryClass_Main) txtTitle->SetColor(UtilGame::FormatColor("783415FF"));
  if (isLocked) {
    ExtentionNorra::SetActive(huikan, false);
    ExtentionNorra::SetActive(Img_yiling, false);
    return;
  }
  // The reward state is true while the reward is still to be claimed. A story with storyReward 0
  // shows neither mark, one with an open reward shows huikan, and one already claimed shows
  // Img_yiling.
  hasReward = data.storyReward >= 1 && PlayerResources::Instance()->GetStoryRewardState(data.storyClass, data.storyID);
  ExtentionNorra::SetActive(huikan, hasReward);
  ExtentionNorra::SetActive(Img_yiling, !hasReward && data.storyReward > 0);
  const StoryRewardConfig* reward = hasReward ? StoryRewardConfig::_()->GetData(data.storyReward) : nullptr;
  // The cell previews just the first item; the whole list appears once the reward is claimed. The
  // empty check has to come before front().
  if (reward && !reward->rewardList.empty()) {
    const Item& first = *reward->rewardList.front();
    UtilGame::SetItemIcon(icon, nullptr, first.ItemID, 0, true, false);
    num->SetText(std::to_string(first.Count));
  }
}

void OllaMemoryItem::OnData() {
  MemoryItem::OnData();
  if (!HasData()) return;
  // The base class writes storyNum as the label, while here the same field also names the picture
  // of the head.
  UtilGame::ShowImage(headimg, data.storyNum);
}

int MemoriesPanel::GetLayout() const { return 1600; }

void MemoriesPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  for (const auto list : {heroMemoryList, heroMemoryChatperList, mainMemoryList}) {
    list->OnClick = Bind(this, &MemoriesPanel::onClick);
  }
  // The back button of its template, as on every full screen: no other control of the panel leaves it.
  btnBack->AddClickEvent(Bind(this, [this] { Back(); }));
}

void MemoriesPanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  heroMemory->UnActive();
  mainMemory->UnActive();
  for (const auto header : {Image1, Image2, Image3, Image4}) header->GetGameObject()->SetActive(false);
}

void MemoriesPanel::SetStoryInfo(Game::StoryClass type, int paramID, int pageID) {
  storyClass = type;
  _paramID = paramID;
  _pageID = pageID;
  // Each call shows its own section and header alone. The cache show hides them only between openings, and never the
  // home-base section, which would otherwise stay over a chapter's list once a home-base list had been shown.
  for (const auto header : {Image1, Image2, Image3, Image4}) header->GetGameObject()->SetActive(false);
  if (type == StoryClass_Honjin || type == StoryClass_Olla) {
    ExtentionNorra::SetActive(ollaMemory, true);
    heroMemoryChatperList->UnActive();
    heroMemory->UnActive();
    mainMemory->UnActive();
    // ShowHeroPage passes a heroine and a page to the same function. Here -1 or -2 takes the
    // heroine's place to choose between the two classes, and paramID takes the place of the page.
    ollaMemoryList->SetData(UtilGame::GetStoryList(type == StoryClass_Honjin ? -1 : -2, paramID), 0);
    ollaMemoryList->Active();
    return;
  }
  ExtentionNorra::SetActive(ollaMemory, false);
  if (type == StoryClass_Hero) {
    ShowHeroPage(paramID, pageID);
  } else {
    ShowChapter(type, paramID);
  }
}

void MemoriesPanel::ShowHeroPage(int heroID, int pageID) {
  _heroId = heroID;
  // A local copy, so the renumbering below does not reach the configs.
  std::vector<CommonStoryConfig> stories = UtilGame::GetStoryList(heroID, pageID);
  mainMemory->UnActive();
  heroMemory->Active();
  const Handle<Transform> chapterInfo = heroMemory->GetRectTransform()->Find("chapterInfo");
  if (IsPlainPage(pageID)) {
    // Replaces the configured numbers by the position in the list: three stories become "1", "2"
    // and "3". The other pages keep the numbers they came with.
    for (std::size_t i = 0; i < stories.size(); ++i) stories[i].storyNum = std::to_string(i + 1);
    heroMemoryList->SetData(std::move(stories), 0);
    heroMemoryList->Active();
    ExtentionNorra::SetActive(chapterInfo, false);
    heroMemoryChatperList->UnActive();
    Image3->GetGameObject()->SetActive(true);
    return;
  }
  heroMemoryChatperList->SetData(std::move(stories), 0);
  heroMemoryChatperList->Active();
  ExtentionNorra::SetActive(chapterInfo, true);
  heroMemoryList->UnActive();
  Image2->GetGameObject()->SetActive(true);
  // The list is already filled and shown by now, so a missing row only skips the picture, name and
  // description.
  const HeroStoryChapterConfig* page = HeroStoryChapterConfig::_()->GetDataByPageHeroID(heroID, pageID);
  if (!page) return;
  // Only the picture depends on the lock; the name and description are shown either way.
  ShowChapterInfo(heroMemory, page->IsUnlock() ? page->Image : kLockedCG, page->Name, page->Desc);
}

void MemoriesPanel::ShowChapter(Game::StoryClass type, int chapterID) {
  _mainStoryChapterID = chapterID;
  heroMemory->UnActive();
  mainMemory->Active();
  (type == StoryClass_Main ? Image1 : Image4)->GetGameObject()->SetActive(true);
  const StoryChapterConfig* chapter = StoryChapterConfig::_()->GetData(chapterID);
  // A missing chapter gives an empty list, which clears out the stories of the chapter shown
  // before.
  mainMemoryList->SetData(chapter ? chapter->SubStoryConfs : std::vector<CommonStoryConfig>{}, 0);
  if (!chapter) return;
  ShowChapterInfo(mainMemory, chapter->IsUnlock() ? chapter->ImageCg : kLockedCG, chapter->Name, chapter->Desc);
}

// Works for both the hero and the main section because they name their children alike under
// chapterInfo. A child that is not found is skipped.
void MemoriesPanel::ShowChapterInfo(Handle<CBView> section, const std::string& cg, const std::string& name,
                                    const std::string& desc) {
  if (const auto picture = PartOf<engine::Image>(section, "chapterInfo/cg")) UtilGame::ShowImageCG(picture, cg);
  if (const auto title = PartOf<engine::Text>(section, "chapterInfo/memoryTitle/txtMemoryTitle")) title->SetText(name);
  if (const auto text = PartOf<engine::Text>(section, "chapterInfo/txtMemoryDesc")) text->SetText(desc);
}

void MemoriesPanel::onClick(Handle<MemoryItem> target) {
  // A second tap during a replay or its loading effect must not get through: it would overwrite
  // sendStoryID and hasReward, which the end of the first replay still reads.
  if (currentCProcess || CProcess::IsPlayLoadingEffect || !target || !target->HasData()) return;
  // Copied, so the values hold even if the cell is given other data further down.
  const CommonStoryConfig story = target->Data();
  sendStoryID = story.storyID;
  hasReward = target->hasReward;
  lastTarget = target;
  // The badge doubles as the unread flag, as OnData switched it on for that state. The server and
  // the local data are both told, and the badge is hidden by hand because nothing here fills the
  // cell again.
  if (target->imgNew->GetGameObject()->IsActiveSelf()) {
    StoryReadProtocol::SendRPC(story.storyID, story.storyClass);
    if (storyClass == StoryClass_Tale) {
      PlayerResources::Instance()->ReadTaleStory(sendStoryID, false);
    } else {
      PlayerResources::Instance()->ReadStory(story.storyClass, story.storyID);
    }
    target->imgNew->GetGameObject()->SetActive(false);
  }
  for (const char* covering : {"HeroListPanel", "GrowRoadDetailPanel"})
    CBGameUIManager::Instance()->CloseWindow(covering);
  // The replay outlives the panel, and its end comes also when the panel has gone with its scene.
  const CProcess::ProcessDelegete finish = [panel = Handle<MemoriesPanel>(this)](Handle<CProcess> p) {
    panel ? panel->onFinish(p) : FinishReplay(nullptr, p);
  };
  currentCProcess =
      CStoryModel::Instance()->CreateLivingStory(story.storyClass, story.storyPath, finish, finish, true, false);
}

void MemoriesPanel::onFinish(Handle<CProcess> p) { FinishReplay(this, p); }

void MemoriesPanel::FinishReplay(Handle<MemoriesPanel> panel, Handle<CProcess>) {
  HonJinGod::Instance()->EndRun();
  // One callback serves both the completion and the close, so this can run twice for a replay. The
  // first run clears the runner below and the second stops here, which keeps the reward from being
  // claimed twice. BackToWin relies on the same test.
  if (!currentCProcess) return;
  if (hasReward) {
    const Handle<MemoryItem> target = panel ? panel->lastTarget : nullptr;
    // The class of the cell is more exact than the one the panel was opened with. When the panel
    // or the cell has gone, the class already stored is used.
    if (target && target->HasData()) storyClass = target->Data().storyClass;
    Log::Info("onFinish {} {}", sendStoryID, engine::EnumName(storyClass));
    const int rewardID = StoryRewardConfig::RewardIDOf(storyClass, sendStoryID);
    // An ID of 0 means that the story has no reward, and nothing is sent.
    if (rewardID != 0) ClaimReward(panel, storyClass, sendStoryID, rewardID);
  }
  // May be cleared while the claim is still on its way, since ClaimReward was given its own copies
  // of the class and the IDs.
  currentCProcess = nullptr;
  hasReward = false;
}

void MemoriesPanel::ClaimReward(Handle<MemoriesPanel> panel, Game::StoryClass storyClass, int storyID, int rewardID) {
  // Marked claimed only once the server has given it, so that a refusal leaves it to claim again.
  StoryRewardProtocol::SendRPC(storyID, storyClass, [panel, storyClass, storyID, rewardID] {
    PlayerResources::Instance()->SetStoryRewardState(storyClass, storyID);
    const Handle<MemoryItem> cell = panel ? panel->lastTarget : nullptr;
    // By the time the server answers, another cell may have been tapped or this one given another
    // story. If the answer is for story 12 and the cell now shows 15, its marks are left alone,
    // while the player's data and the reward window are still updated.
    if (cell && cell->HasData() && cell->Data().storyID == storyID) {
      cell->hasReward = false;
      ExtentionNorra::SetActive(cell->huikan, false);
      ExtentionNorra::SetActive(cell->Img_yiling, true);
    }
    if (const StoryRewardConfig* reward = StoryRewardConfig::_()->GetData(rewardID)) {
      RewardPanel::ShowReward(reward->rewardList);
    }
  });
}

// FinishReplay then stops at its test of the runner. The hasReward flag may stay set, but the next
// accepted tap writes it anew.
void MemoriesPanel::BackToWin() { currentCProcess = nullptr; }

}  // namespace vorda
