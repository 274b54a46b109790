#include "story/panels/story_panel.h"

#include "assets/pictures.h"
#include "core/events/world_event.h"
#include "core/time/coroutine_mgr.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "design/framework/locale/i18n.h"
#include "engine/tween/ui_tweens.h"
#include "home/hub/hon_jin_camera.h"
#include "story/actions/branch_actions.h"
#include "story/actions/talk_action.h"
#include "story/panels/avg_review_panel.h"
#include "story/panels/dialog_panel_story.h"
#include "story/panels/first_show_panel.h"
#include "story/panels/memories_panel.h"
#include "story/panels/story_item_cell.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "story/script/story_item.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/pointer/listeners.h"

namespace vorda {
namespace {

constexpr float kSkipFade = 0.5f;
constexpr int kLayout = 995;

}  // namespace

void StoryPanel::OnReady() {
  CBModelPanel::OnReady();
  anyClickTalk->AddClickEvent(Bind(this, &StoryPanel::OnClickTalk));
  btnSkip->AddClickEvent(Bind(this, &StoryPanel::OnSkip));
  btnAuto->AddClickEvent(Bind(this, &StoryPanel::OnAuto));
  btnHideUI->AddClickEvent(Bind(this, &StoryPanel::OnHideUI));
  btnReview->AddClickEvent(Bind(this, &StoryPanel::OnReview));
  UIEventListener::Get(btnCancelHideUI->GetGameObject())->onClick =
      Bind(this, [this](Handle<GameObject>, const UiPointerEvent&) { OnShowUI(); });
  UIEventListener::Get(btnCancelAuto->GetGameObject())->onClick =
      Bind(this, [this](Handle<GameObject>, const UiPointerEvent&) { OnCancelAuto(); });
  CEventTouchDistrubtion::DisableTouchEffect(btnSkip->Source());
  _mainProcess = nullptr;
  _subProcesses.clear();
  _paintingInfoDict.clear();
}

void StoryPanel::OnShow() {
  CBModelPanel::OnShow();
  ListenToStories(true);
  IsShowBranchStory(false);
  talking->GetComponent<engine::Text>()->SetText("");
  characterName->SetText("");
  for (const auto image : {CGImage_near, CGImage_Motion, CGImage_Motion_1, CGImage_far}) {
    image->GetGameObject()->SetActive(false);
  }
  talkRoot->UnActive();
  pettingTips->UnActive();
  _passedTalkList.clear();
  // A skip that ended its story left the cover black; the panel plays on, or opens again, without it.
  skipMask->GetGameObject()->SetActive(false);
  RefreshAutoButtons();
}

void StoryPanel::onActive() {
  CBModelPanel::onActive();
  CBGameUIManager::Instance()->ResetEffectLayer(talkTipEffect->Source(), 1, true);
  CBGameUIManager::Instance()->ResetEffectLayer(btnCancelAuto->GetGameObject(), 1, true);
}

void StoryPanel::OnHide() {
  CBModelPanel::OnHide();
  Clear();
  ClearPaintingPool();
}

void StoryPanel::OnDispose() {
  Clear();
  CBModelPanel::OnDispose();
}

bool StoryPanel::IgnoreLayerCount() const { return true; }

int StoryPanel::GetLayout() const { return kLayout; }

void StoryPanel::ListenToStories(bool listen) {
  const std::pair<const char*, EventCallBack> handlers[] = {
      {EventConfig::STORY_TALK_CONTENT_EVENT, Bind(this, &StoryPanel::OnTalking)},
      {EventConfig::STORY_TALK_BRANCH_EVENT, Bind(this, &StoryPanel::OnBranchStory)},
      {EventConfig::STORY_TALK_SELECTED_EVENT, Bind(this, &StoryPanel::OnSelectedStory)},
      {EventConfig::STORY_DISABLE_AUTO, Bind(this, &StoryPanel::OnAutoDisable)},
      {EventConfig::STORY_REMOVE_PAINTING, Bind(this, &StoryPanel::OnPaintingRemove)},
  };
  for (const auto& [name, handler] : handlers) {
    listen ? WorldEvent::RegisterEvent(name, handler) : WorldEvent::UnRegisterEvent(name, handler);
  }
}

void StoryPanel::Clear() {
  ListenToStories(false);
  StopAllProcesses();
  _paintingInfoDict.clear();
  _passedTalkList.clear();
  ClearPrincessImg();
}

// Hosting runners.

void StoryPanel::AttachProcess(Handle<CProcess> proc) {
  if (!proc) return;
  CProcess::ProcessDelegete handler;
  if (!_mainProcess) {
    _mainProcess = proc;
    proc->SetIsMainProcess(true);
    handler = Bind(this, &StoryPanel::OnProcessOver);
  } else {
    _subProcesses.push_back(proc);
    proc->SetIsMainProcess(false);
    handler = Bind(this, &StoryPanel::OnSubProcessOver);
  }
  proc->InsertHeadCompleteDelegate(handler);
  proc->InsertHeadCloseDelegate(handler);
}

Handle<CProcess> StoryPanel::CurrentActiveProcess() const {
  if (!_subProcesses.empty()) return _subProcesses.back();
  return _mainProcess;
}

void StoryPanel::OnProcessOver(Handle<CProcess> proc) {
  if (!proc || proc != _mainProcess) return;
  _mainProcess = nullptr;
  // The runner lives on this panel, and a main story's runner still has the server's answer to wait for.
  if (proc->IsWaitingForMainStory()) return proc->AfterMainStorySaved(Bind(this, [this] { Close(); }));
  Close();
}

void StoryPanel::OnSubProcessOver(Handle<CProcess> proc) {
  if (!proc) return;
  stageMask->UnActive();
  pettingTips->UnActive();
  storyView->UnActive();
  for (const Handle<Transform> child : GetPaintingPoolTrans()->Children()) child->GetGameObject()->SetActive(false);
  if (!_subProcesses.empty()) _subProcesses.pop_back();
}

void StoryPanel::StopAllProcesses() {
  while (!_subProcesses.empty()) {
    const Handle<CProcess> top = _subProcesses.back();
    const bool stops =
        top && (top->CurrentStatus == CProcess::Status::Playing || top->CurrentStatus == CProcess::Status::Paused);
    if (stops) top->StopProcess();
    // A runner that could not be stopped, or was gone, leaves the stack all the same.
    if (!_subProcesses.empty() && _subProcesses.back() == top) _subProcesses.pop_back();
  }
  // The main runner is forgotten before it stops: its close handler would otherwise close the panel once more, in the
  // midst of the hiding or disposing that stops it, and use the objects that the first close has taken away.
  if (const Handle<CProcess> main = _mainProcess) {
    _mainProcess = nullptr;
    main->StopProcess();
  }
}

void StoryPanel::OnBtnBackClick(const CBEvent& event) {
  Close();
  StopAllProcesses();
}

// The menu.

void StoryPanel::ShowBasicMenu() {
  const Handle<CProcess> active = CurrentActiveProcess();
  if (!active) return;
  menuTrans->GetGameObject()->SetActive(active->NeedShowSkipBtn());
}

void StoryPanel::HideBasicMenu() { menuTrans->GetGameObject()->SetActive(false); }

void StoryPanel::HideAll() {
  stageMask->UnActive();
  pettingTips->UnActive();
  storyView->UnActive();
  IsShowBranchStory(false);
  for (const auto image : {CGImage_far, CGImage_near, CGImage_Motion, CGImage_Motion_1}) {
    image->GetGameObject()->SetActive(false);
  }
  HideBasicMenu();
}

void StoryPanel::IsShowBranchStory(bool isShow) {
  branchStory->SetActive(isShow);
  for (const Handle<CBView> control : branch->GetAllControls()) control->SetActive(isShow);
}

void StoryPanel::OnClickTalk() { WorldEvent::Dispatcher(EventConfig::STORY_TALK_NEXT_EVENT); }

void StoryPanel::OnHideUI() {
  HideBasicMenu();
  talkRoot->UnActive();
  btnCancelHideUI->GetGameObject()->SetActive(true);
}

void StoryPanel::OnShowUI() {
  ShowBasicMenu();
  talkRoot->Active();
  btnCancelHideUI->GetGameObject()->SetActive(false);
}

void StoryPanel::OnReview() { CBGameUIManager::Instance()->OpenWindow<AvgReviewPanel>(false); }

void StoryPanel::OnAuto() {
  Model()->IsAuto = true;
  RefreshAutoButtons();
  WorldEvent::Dispatcher(EventConfig::STORY_ENABLE_AUTO);
}

void StoryPanel::OnCancelAuto() {
  Model()->IsAuto = false;
  RefreshAutoButtons();
}

void StoryPanel::OnAutoDisable(const CBEvent& event) { OnCancelAuto(); }

void StoryPanel::RefreshAutoButtons() {
  btnAuto->Source()->SetActive(!Model()->IsAuto);
  btnCancelAuto->GetGameObject()->SetActive(Model()->IsAuto);
}

void StoryPanel::OpenFirstShowPanel(int cardSID, Action<> closeDelegate) {
  const Handle<Transform> card = Source()->GetTransform()->Find("firstShow");
  const Handle<FirstShowPanel> firstShow = card ? card->GetComponent<FirstShowPanel>() : nullptr;
  // A panel without the card would leave the story's action waiting for a close that never comes.
  if (!firstShow) {
    closeDelegate();
    return;
  }
  firstShow->Show(cardSID, closeDelegate, Model()->IsAuto);
}

// The talk view.

void StoryPanel::OnTalking(const CBEvent& event) {
  const auto meta = event.Body.As<std::shared_ptr<TalkMeta>>();
  if (!meta || !*meta) return;
  storyView->Active();
  (*meta)->hideBlackImage ? stageMask->UnActive() : stageMask->Active();
  talkRoot->Active();
  characterName->SetText(CProcess::GetTalkShowName((*meta)->character));
  ShowSpeaker(**meta);
  talkTipEffect->UnActive();
}

void StoryPanel::ShowSpeaker(const TalkMeta& meta) {
  characterInfo->SetActive(!meta.character.empty());
  if (meta.character.empty()) return;
  headFrame->SetActive(false);
  if (meta.headIcon.empty()) return;
  headIcon->SetSprite(UtilGame::LoadAtlasSprite(headIcon, meta.headIcon));
  if (!headIcon->GetSprite()) headIcon->SetSprite(UtilGame::LoadAtlasSprite(headIcon, DefaultIcon));
  if (headIcon->GetSprite()) {
    headFrame->SetActive(true);
    headIcon->GetGameObject()->SetActive(true);
  }
}

void StoryPanel::OnPaintingRemove(const CBEvent& event) {
  const auto name = event.Body.As<std::string>();
  if (name && *name == characterName->GetText()) storyView->UnActive();
}

// Choices.

void StoryPanel::OnBranchStory(const CBEvent& event) {
  const auto meta = event.Body.As<std::shared_ptr<BranchStoryMeta>>();
  if (!meta || !*meta) return;
  std::vector<std::shared_ptr<StoryItem>> choices;
  for (const std::string& storyId : (*meta)->storyIds) choices.push_back(CStoryModel::GetStory(storyId));
  storyView->Active();
  IsShowBranchStory(true);
  HideBasicMenu();
  branch->SetSourceData(std::move(choices));
}

void StoryPanel::OnSelectedStory(const CBEvent& event) {
  talkRoot->UnActive();
  princessImg->GetGameObject()->SetActive(false);
  IsShowBranchStory(false);
}

// Skipping.

void StoryPanel::OnSkip() {
  if (CProcess::IsPlayLoadingEffect || _isSkipping) return;
  const Handle<CStoryModel> model = Model();
  model->Pause();
  if (const Handle<CProcess> active = CurrentActiveProcess()) active->Pause();
  const auto resume = [](Handle<StoryPanel> panel) {
    CStoryModel::Instance()->Resume();
    if (panel) {
      if (const Handle<CProcess> active = panel->CurrentActiveProcess()) active->Continue();
    }
  };
  const Handle<StoryPanel> self = this;
  DialogPanelStory::Show(
      I18n::Instance()->__("sure_skip_story").value_or(""),
      [self, resume] {
        resume(self);
        if (self) CoroutineMgr::Instance()->MyStartCoroutine(self->SkipRoutine());
      },
      [self, resume] { resume(self); },
      [self, resume] {
        resume(self);
        HonJinApi::Quit();
        MemoriesPanel::BackToWin();
        if (!self) return;
        self->StopAllProcesses();
        self->Close();
      });
}

Routine StoryPanel::FadeSkipMask(float alpha) {
  engine::Tweens::Recolor(skipMask, {0, 0, 0, alpha}, kSkipFade);
  co_await engine::Wait{.kind = engine::Wait::For::GameTime, .seconds = kSkipFade};
}

Routine StoryPanel::SkipRoutine() {
  _isSkipping = true;
  if (_mainProcess) _mainProcess->Pause();
  skipMask->GetGameObject()->SetActive(true);
  co_await FadeSkipMask(1);

  while (!_subProcesses.empty()) {
    const Handle<CProcess> top = _subProcesses.back();
    co_await top->Skip(nullptr);
    // A runner that finished but is still on the stack (its end title plays) must not be skipped again.
    if (!top || !top->IsComplete() || (!_subProcesses.empty() && _subProcesses.back() == top)) break;
  }
  if (const Handle<CProcess> main = _mainProcess) {
    main->Continue();
    if (_subProcesses.empty() && !main->IsComplete()) co_await main->Skip(nullptr);
  }
  Model()->Resume();

  if (!_mainProcess || !_mainProcess->IsComplete()) {
    co_await FadeSkipMask(0);
    skipMask->GetGameObject()->SetActive(false);
  }
  _isSkipping = false;
}

}  // namespace vorda
