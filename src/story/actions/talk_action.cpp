/*
 * Plays one spoken line of a story: its text page by page, the speaker lit above the other
 * portraits, a sequence of body animations with emotions, and a voice. onStart sets all of it
 * going; ShowPage then leads to OnPageShown, and a tap event or the AutoPlay wait leads through
 * NextPage to another page or to _isComplete. The body sequence advances apart from the text,
 * through animation events. _talkContentList also marks the line as running: once it is reset,
 * late taps and waits do nothing. _animationMono does the same for the animation.
 */
#include "story/actions/talk_action.h"

#include <algorithm>

#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "design/heroes/dialog_config.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "platform/sound/sound_manager.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"

namespace vorda {
namespace {

constexpr char kBaseAnimation[] = "base_01";
constexpr Color kDimmed{0.7f, 0.7f, 0.7f, 1};
// The least number of seconds that an auto advance waits; a longer voice extends it.
constexpr float kAutoWait = 2;

constexpr std::string_view kOpenColor = "<color=#";
constexpr std::size_t kShortOpen = 15;  // <color=#RRGGBB>
constexpr std::size_t kLongOpen = 17;   // <color=#RRGGBBAA>
constexpr std::string_view kCloseColor = "</color>";

bool IsRestingBody(std::string_view name) { return name == "base_01" || name == "base_02"; }

/// The opening tag at `at`, or none when it would reach the end of the page: a tag that ends the page opens nothing
/// on the next.
std::optional<std::string> OpeningTag(const std::string& page, std::size_t at) {
  if (at + kShortOpen >= page.size()) return std::nullopt;
  // A '>' at offset 14 from the tag's start means the six-digit form. Otherwise the tag is taken
  // as the longer form with alpha, which needs its own length check.
  if (page[at + kShortOpen - 1] == '>') return page.substr(at, kShortOpen);
  if (at + kLongOpen >= page.size()) return std::nullopt;
  return page.substr(at, kLongOpen);
}

/// Leaves on the stack the colour tags that the page opens and does not close.
void ScanOpenColors(const std::string& page, std::vector<std::string>& stack) {
  std::size_t open = page.find(kOpenColor);
  std::size_t close = page.find(kCloseColor);
  while (open != std::string::npos || close != std::string::npos) {
    // Tags are handled in the order they stand in the page, so an opening one goes first only when
    // it comes before the next closing one.
    if (open != std::string::npos && (close == std::string::npos || open < close)) {
      const std::optional<std::string> tag = OpeningTag(page, open);
      if (!tag) return;
      stack.push_back(*tag);
      open = page.find(kOpenColor, open + tag->size());
    } else {
      // A closing tag drops the latest open colour; with nothing open it is ignored.
      if (!stack.empty()) stack.pop_back();
      close = page.find(kCloseColor, close + kCloseColor.size());
    }
  }
}

}  // namespace

// Makes each page stand alone by closing open colours at its end and reopening them on the next.
// "<color=#FF0000>Hello\nthere</color> all", with a real line break, becomes
// "<color=#FF0000>Hello</color>" and "<color=#FF0000>there</color> all".
std::vector<std::string> TalkAction::SplitPages(const std::string& content) {
  if (content.empty()) return {};
  std::vector<std::string> pages = SplitAny(content, "\n");
  std::vector<std::string> stack;
  for (std::string& page : pages) {
    std::string carried;
    for (const std::string& tag : stack) carried += tag;
    // The carried tags are now part of the page's text and the scan pushes them again; without
    // this clear, one open colour would be counted twice.
    stack.clear();
    page = carried + page;
    ScanOpenColors(page, stack);
    for (std::size_t i = 0; i < stack.size(); ++i) page += kCloseColor;
  }
  return pages;
}

void TalkAction::onStart() {
  CActionBaseOf::onStart();
  _targetPanel = _owner;
  _targetPanel->talkRoot->Active();
  _animationOver = false;
  FillHeadIcon();
  WorldEvent::RegisterEvent(EventConfig::STORY_TALK_NEXT_EVENT, Bind(this, &TalkAction::OnNext));
  WorldEvent::RegisterEvent(EventConfig::STORY_ENABLE_AUTO, Bind(this, &TalkAction::OnAutoEnabled));
  WorldEvent::Dispatcher(EventConfig::STORY_TALK_CONTENT_EVENT, Any(std::static_pointer_cast<TalkMeta>(_meta)));
  ShowPrincess();
  const Handle<GameObject> speaker = FindSpeaker();
  LightPortraits(speaker);
  PlayAnimations(speaker);
  StartVoice();

  // Split before the spelled-out break is replaced, so that break stays a new line inside the
  // first page and does not start a page of its own.
  _talkContentList = SplitPages(realMeta().content);
  _currentTalkIndex = 0;
  _isTalkContentOver = false;
  // An empty line still counts as shown: the tip appears, and the next tap or auto advance moves
  // the index to 1, past the zero pages, and completes it.
  if (_talkContentList->empty()) {
    OnPageShown(false);
  } else {
    // The first page may spell a line break as backslash and n.
    ShowPage(ReplaceAll(_talkContentList->front(), "\\n", "\n"));
  }
  _targetPanel->AddPassedTalk(std::static_pointer_cast<TalkMeta>(_meta));
}

/// Written into the step itself, so that a replay of the same story sees the icon that was found.
void TalkAction::FillHeadIcon() {
  // A portrait's own icon wins even over one that the script gives; the default serves only a
  // named speaker with neither. This has to run before the content event, which hands out the same
  // step.
  auto& meta = static_cast<TalkMeta&>(*_meta);
  if (meta.headIcon.empty() && !meta.character.empty()) meta.headIcon = StoryPanel::DefaultIcon;
  if (const auto painting = _targetPanel->GetPaintingInfo(meta.character)) meta.headIcon = painting->HeadIcon();
  meta.headIcon = ReplaceAll(meta.headIcon, "\\", "/");
}

void TalkAction::ShowPrincess() {
  const Handle<engine::RawImage> princess = _targetPanel->princessImg;
  const bool show = CProcess::IsBottomLeftPlayerName(realMeta().character) && princess->MainTexture() &&
                    !_targetPanel->HasActiveNearCG();
  princess->GetGameObject()->SetActive(show);
}

// Null for a line without a name, or when the speaker has no figure on the stage. LightPortraits
// then dims all the portraits, and PlayAnimations has nothing to play.
Handle<GameObject> TalkAction::FindSpeaker() const {
  const std::string& character = realMeta().character;
  if (character.empty()) return nullptr;
  if (CProcess::IsBottomLeftPlayerName(character)) {
    return _targetPanel->princessSpine ? _targetPanel->princessSpine->GetGameObject() : nullptr;
  }
  const Handle<Transform> painting = _targetPanel->GetPaintingTrans(character);
  return painting ? painting->GetGameObject() : nullptr;
}

// The speaker takes the top layer and the others count down from below it in child order. With a
// top of 5 and the second of three speaking, the orders are 4, 5, 3; with no speaker they are 4,
// 3, 2.
void TalkAction::LightPortraits(Handle<GameObject> speaker) {
  const int top = _targetPanel->MaxPaintingLayer();
  int below = top;
  for (const Handle<Transform> portrait : _targetPanel->GetPaintingPoolTrans()->Children()) {
    const bool speaks = speaker && portrait->GetGameObject() == speaker;
    const int order = speaks ? top : --below;
    const Handle<GameObject> object = portrait->GetGameObject();
    if (const auto skeleton = object->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
      if (const auto pose = skeleton->GetSkeleton()) pose->color = speaks ? Color(1, 1, 1, 1) : kDimmed;
    }
    if (const auto renderer = object->GetComponentInChildren<engine::Renderer>(true)) renderer->sortingOrder = order;
  }
}

void TalkAction::PlayAnimations(Handle<GameObject> speaker) {
  const TalkMeta& meta = realMeta();
  _animationMono = speaker ? speaker->GetComponentInChildren<SpineAnimationMono>(true) : nullptr;
  if (!_animationMono || meta.animation.empty()) {
    // With nothing to play, the animation counts as over from the start, and the null
    // _animationMono makes PlayDoneAnimation leave the portrait alone.
    _animationOver = true;
    _animationMono = nullptr;
    return;
  }
  _animationArray = SplitAny(meta.animation, ",");
  _emotionArray = SplitAny(meta.emotion, ",");
  // Emotions loop on track 1, so one left by an earlier line would otherwise go on over this
  // line's body.
  _animationMono->ClearTrack(1);
  _animationMono->ClearTrack(2);
  if (const auto state = _animationMono->AnimationState()) {
    state->completed.Add(Bind(this, &TalkAction::OnAnimationStep));
    state->interrupted.Add(Bind(this, &TalkAction::OnAnimationStep));
  }
  _animationIndex = -1;
  for (std::size_t i = 0; i < _animationArray.size(); ++i) {
    std::string& name = _animationArray[i];
    // The replacement is written into the array, so ApplyEmotion later sees a resting body there
    // and may play that step's emotion over it.
    if (name.empty() || !_animationMono->Contains(name)) name = kBaseAnimation;
    if (i == 0) {
      // A first animation that is already on track 0 is left running, so the body does not jump
      // back to its start.
      if (_animationMono->GetCurrentAnimation(0) != name) _animationMono->Play(name, false, 0, 0.2f);
    } else {
      _animationMono->PlayQueue(name, false, 0, 0, 0);
    }
  }
  // Set again after the queue is built, so that steps counted by events during the set-up do not
  // carry over.
  _animationIndex = 0;
  if (!_emotionArray.empty()) ApplyEmotion(_animationArray[0], _emotionArray[0]);
}

// Emotions play only over a resting body; with any other animation the step passes without one.
void TalkAction::ApplyEmotion(const std::string& animationName, const std::string& emotionName) {
  if (IsRestingBody(animationName) && !emotionName.empty() && _animationMono->Contains(emotionName)) {
    _animationMono->Play(emotionName, true, 1, 0);
  }
}

void TalkAction::OnAnimationStep(engine::TrackEntry& entry) {
  // Events of other tracks, such as the looping emotion's, must not advance the body sequence.
  if (entry.TrackIndex() != 0 || !_animationMono) return;
  ++_animationIndex;
  const auto step = static_cast<std::size_t>(_animationIndex);
  // The shorter list sets the end. With two animations and two emotions, the first event gives
  // step 1 and applies the second emotion; the next gives step 2 and ends the sequence.
  if (step < _emotionArray.size() && step < _animationArray.size()) {
    ApplyEmotion(_animationArray[step], _emotionArray[step]);
  } else {
    _animationOver = true;
    EndTalk();
  }
}

void TalkAction::StartVoice() {
  const TalkMeta& meta = realMeta();
  _voiceTime = 0;
  if (meta.sound.empty()) return;
  const auto painting = _targetPanel->GetPaintingInfo(meta.character);
  const int cardSID = painting ? painting->CardSID() : 0;
  // The sound is first tried as a dialog id. Text that is no number, or a number without a dialog
  // entry, is taken as a sound name under the portrait's card, with 0 when there is no portrait.
  const std::optional<int> dialogId = TryParse<int32_t>(meta.sound);
  if (dialogId && DialogConfig::_()->GetData(*dialogId)) {
    _voiceTime = SoundManager::Instance()->Recite(*dialogId, this);
  } else {
    _voiceTime = SoundManager::Instance()->Recite(cardSID, meta.sound, this);
  }
}

void TalkAction::ShowPage(const std::string& page) {
  _targetPanel->talking->Play(page, Bind(this, &TalkAction::OnPageShown));
}

void TalkAction::OnPageShown(bool interrupted) {
  _targetPanel->talkTipEffect->Active();
  // With three pages this holds at index 2, since 2 + 1 reaches 3. The line stays open after it
  // until NextPage goes past the last page.
  if (_talkContentList && _currentTalkIndex + 1 >= static_cast<int>(_talkContentList->size())) {
    _isTalkContentOver = true;
    EndTalk();
  }
  if (CStoryModel::Instance()->IsAuto) {
    _autoPlayCoroutineId = CoroutineMgr::Instance()->MyStartCoroutine(AutoPlay());
  }
}

// Called both when the last page is shown and when the body sequence ends. If the text is first,
// this does nothing and the animation's end plays the closing pose.
void TalkAction::EndTalk() {
  if (_animationOver) PlayDoneAnimation();
}

void TalkAction::OnNext(const CBEvent& evt) { NextPage(); }

void TalkAction::NextPage() {
  if (!_talkContentList) return;
  ++_currentTalkIndex;
  // A script may set the index below the pages, which shows none and ends the line as one past them does.
  const bool isOver = _currentTalkIndex < 0 || _currentTalkIndex >= static_cast<int>(_talkContentList->size());
  _targetPanel->talking->Stop(false);
  if (isOver) {
    EndTalk();
    _isComplete = true;
  } else {
    ShowPage((*_talkContentList)[static_cast<std::size_t>(_currentTalkIndex)]);
  }
}

void TalkAction::OnAutoEnabled(const CBEvent& evt) {
  // Covers auto mode being turned on after OnPageShown has already run. A wait in progress is
  // kept, so one page does not get two advances.
  if (!_autoPlayCoroutineId && _talkContentList) {
    _autoPlayCoroutineId = CoroutineMgr::Instance()->MyStartCoroutine(AutoPlay());
  }
}

Routine TalkAction::AutoPlay() {
  // A tap does not stop an advance that is waiting, and a later page starts one of its own, whose handle takes the
  // place of this one's: the line can be gone by the time this one wakes.
  const Handle<TalkAction> self = this;
  // A voice of 3.5 seconds makes the wait 3.5; a silent line waits 2.
  co_await engine::Wait{.kind = engine::Wait::For::GameTime, .seconds = std::max(kAutoWait, _voiceTime)};
  if (!self) co_return;
  // Cleared before NextPage, which may show a page that starts a new wait; clearing afterwards
  // would lose that wait's handle.
  _autoPlayCoroutineId = nullptr;
  NextPage();
}

void TalkAction::PlayDoneAnimation() {
  if (!_animationMono) return;
  if (const auto state = _animationMono->AnimationState()) {
    // Unsubscribed before the tracks change, since an interruption caused here would otherwise
    // count as another step and come back into this method.
    state->completed.Remove(Bind(this, &TalkAction::OnAnimationStep));
    state->interrupted.Remove(Bind(this, &TalkAction::OnAnimationStep));
  }
  _animationMono->ClearTrack(1);
  _animationMono->ClearTrack(2);
  const TalkMeta& meta = realMeta();
  if (meta.done.empty() || !_animationMono->Contains(meta.done)) {
    _animationMono->Play(kBaseAnimation, true, 0, 0);
  } else {
    _animationMono->Play(meta.done, true, 0, 0);
    if (IsRestingBody(meta.done) && !meta.doneEmotion.empty()) _animationMono->Play(meta.doneEmotion, true, 1, 0);
  }
  // Makes later calls return at once, so the closing pose is set only once although EndTalk and
  // onComplete both ask for it.
  _animationMono = nullptr;
}

void TalkAction::onComplete() {
  WorldEvent::UnRegisterEvent(EventConfig::STORY_TALK_NEXT_EVENT, Bind(this, &TalkAction::OnNext));
  PlayDoneAnimation();
  if (_targetPanel) _targetPanel->talkTipEffect->UnActive();
  // An auto advance may still be waiting; without the list its NextPage returns at once, and
  // OnAutoEnabled, still registered here, starts no new one.
  _talkContentList.reset();
}

void TalkAction::onStop() { StopListening(); }

void TalkAction::OnDispose() { StopListening(); }

/// Also what a skip of a running line needs, so that later taps page nothing.
void TalkAction::StopListening() {
  WorldEvent::UnRegisterEvent(EventConfig::STORY_TALK_NEXT_EVENT, Bind(this, &TalkAction::OnNext));
  WorldEvent::UnRegisterEvent(EventConfig::STORY_ENABLE_AUTO, Bind(this, &TalkAction::OnAutoEnabled));
  if (_autoPlayCoroutineId) CoroutineMgr::Instance()->MyStopCoroutine(_autoPlayCoroutineId);
  _autoPlayCoroutineId = nullptr;
  _talkContentList.reset();
}

}  // namespace vorda
