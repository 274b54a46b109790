/*
 * Plays a night talk: an opening fade, its lines one by one, a closing fade, then the release of
 * the story. Talk puts the content and the callback into the model and opens the panel, where
 * OnShow chooses the fade. When the fade is complete, StartTalking and NextTalk type a line,
 * onMoveComplete waits for a tap or the auto timer, and OnAnyClick moves on. After the last line
 * _talkOverCallback starts the closing fade, which ends in the model's Do. Closing the panel early
 * also leads to Do, which runs the callback at most once.
 */
#include "story/panels/night_talk_panel.h"

#include "assets/pictures.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "story/actions/wait_actions.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/pointer/listeners.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

constexpr float kSlideOffset = 2000;
// White with no alpha, so that a fade to or from white changes the alpha alone and does not pass
// through grey.
constexpr Color kClearWhite{1, 1, 1, 0};

enum FadeType { kSlideFromLeft = 1, kSlideFromRight = 2 };

}  // namespace

void NightTalkModel::Talk(std::shared_ptr<const NightTalkMeta> meta, Action<> call, bool isAuto) {
  _meta = std::move(meta);
  _onTalkingComplete = std::move(call);
  IsAuto = isAuto;
  // Opened last, because OnShow reads the content and would otherwise find that of the previous
  // talk.
  CBGameUIManager::Instance()->OpenWindow<NightTalkPanel>();
}

void NightTalkModel::Do() {
  // Emptied before the call, so that a callback which starts the next talk can store its own, and
  // a second Do finds nothing.
  if (const Action<> call = std::exchange(_onTalkingComplete, nullptr)) call();
}

// Dereferenced without a check, so it may be used only after Talk has been given a content that is
// not null.
const NightTalkMeta& NightTalkPanel::Meta() const { return *Model()->Meta(); }

int NightTalkPanel::GetLayout() const { return 3; }

void NightTalkPanel::OnShow() {
  CBModelPanel::OnShow();
  _label->GetGameObject()->SetActive(false);
  _backImage->GetGameObject()->SetActive(false);
  _uiEffect->GetGameObject()->SetActive(false);
  const std::string index = std::to_string(Meta().index);
  for (std::string* id : {&_doTweenColorID_1, &_doTweenColorID_2, &_doTweenColorID_3}) *id += index;
  // A back picture takes precedence over the fade type, and a type that is neither of the two
  // slides gets the black fade.
  if (!Meta().backImage.empty()) {
    ShowFadeWithBack(Meta().backImage);
  } else if (Meta().fadeType == kSlideFromRight) {
    ShowFade_2();
  } else if (Meta().fadeType == kSlideFromLeft) {
    ShowFade_1();
  } else {
    ShowFade_0();
  }
}

void NightTalkPanel::onActive() {
  CBModelPanel::onActive();
  CBGameUIManager::Instance()->ResetEffectLayer(_uiEffect->GetGameObject(), 1, true);
}

void NightTalkPanel::onUnActive() {
  CBModelPanel::onUnActive();
  // Tweens, timer and taps are stopped before the release below, as the callback may start another
  // talk and nothing of this one should act on it.
  KillTweens();
  StopAutoNext();
  ListenForTaps(false);
  // Closing early still releases the story, once.
  Model()->Do();
}

void NightTalkPanel::ShowFade_0() {
  _backImage->SetSprite(nullptr);
  _backImage->GetGameObject()->SetActive(false);
  _fadeImage->GetGameObject()->SetActive(false);
  _maskImage->GetGameObject()->SetActive(true);
  _maskImage->SetColor(Color::kClear);
  engine::Tweens::Recolor(_maskImage, Color::kBlack, Meta().fadeTime)
      ->SetId(_doTweenColorID_1)
      ->OnComplete(Bind(this, [this] {
        SetLabelColor(_talkTextNormalColor);
        StartTalking(Bind(this, [this] {
          engine::Tweens::Recolor(_maskImage, Color::kClear, Meta().fadeOutTime)->OnComplete(Bind(this, [this] {
            _backImage->SetSprite(nullptr);
            _backImage->SetEnabled(false);
            Model()->Do();
          }));
        }));
      }));
}

void NightTalkPanel::ShowFade_1() { ShowSlide(-kSlideOffset); }

void NightTalkPanel::ShowFade_2() { ShowSlide(kSlideOffset); }

// The sign of enterX sets the direction: from -2000 the image slides to 0, stays for the lines,
// then leaves to 2000. A positive value mirrors this.
void NightTalkPanel::ShowSlide(float enterX) {
  _backImage->SetSprite(nullptr);
  _backImage->GetGameObject()->SetActive(false);
  _maskImage->GetGameObject()->SetActive(false);
  _fadeImage->GetGameObject()->SetActive(true);
  const Handle<Transform> slide = _fadeImage->GetTransform();
  slide->SetLocalPosition({enterX, 0, 0});
  // Built beforehand because two paths end with it: the last line, and the pause of a talk without
  // lines.
  const Action<> leave = Bind(this, [this, slide, enterX] {
    engine::Tweens::LocalMoveX(slide, -enterX, Meta().fadeOutTime)->OnComplete(Bind(this, [] { Model()->Do(); }));
  });
  engine::Tweens::LocalMoveX(slide, 0, Meta().fadeTime)->OnComplete(Bind(this, [this, slide, leave] {
    if (!Meta().talk.empty()) {
      StartTalking(leave);
    } else {
      // Held in place for the pause that a talk without lines makes.
      engine::Tweens::LocalMoveX(slide, 0, Meta().outTime)->OnComplete(leave);
    }
  }));
}

void NightTalkPanel::ShowFadeWithBack(const std::string& backImage) {
  _backImage->GetGameObject()->SetActive(false);
  _fadeImage->GetGameObject()->SetActive(false);
  _maskImage->GetGameObject()->SetActive(true);
  _maskImage->SetColor(kClearWhite);
  // Closes in two steps of fadeOutTime each: up to white, where the picture is taken away unseen,
  // then back to clear. With 0.5 that makes one second before the story is released.
  const Action<> fadeOut = Bind(this, [this] {
    engine::Tweens::Recolor(_maskImage, Color::kWhite, Meta().fadeOutTime)->OnComplete(Bind(this, [this] {
      _backImage->SetSprite(nullptr);
      _backImage->SetEnabled(false);
      engine::Tweens::Recolor(_maskImage, kClearWhite, Meta().fadeOutTime)->OnComplete(Bind(this, [] {
        Model()->Do();
      }));
    }));
  });
  engine::Tweens::Recolor(_maskImage, Color::kWhite, Meta().fadeTime)
      ->SetId(_doTweenColorID_2)
      ->OnComplete(Bind(this, [this, backImage, fadeOut] {
        // The picture is put in while the mask is fully white, so its sudden appearance does not
        // show.
        UtilGame::ShowImage(_backImage, backImage);
        _backImage->GetGameObject()->SetActive(true);
        engine::Tweens::Recolor(_maskImage, kClearWhite, Meta().fadeTime)
            ->SetId(_doTweenColorID_3)
            ->OnComplete(Bind(this, [this, fadeOut] {
              SetLabelColor(_talkTextSpecialColor);
              StartTalking(fadeOut);
            }));
      }));
}

void NightTalkPanel::SetLabelColor(Color color) {
  _label->SetColor(color);
  _label->SetOutline(color, _label->OutlineWidth());
}

void NightTalkPanel::StartTalking(Action<> talkOverCallback) {
  _talkOverCallback = std::move(talkOverCallback);
  // The index needs no reset on this path, since without lines any index ends the talk when the
  // timer calls NextTalk.
  if (Meta().talk.empty()) {
    // Kept, so that a close before it ends stops it: left running, it would page on the next night talk.
    _autoNextCoroutine = CoroutineMgr::Instance()->MyStartCoroutine(AutoNextCoroutine());
    return;
  }
  _label->GetGameObject()->SetActive(true);
  _currentTalkIndex = -1;
  NextTalk();
}

void NightTalkPanel::NextTalk() {
  _uiEffect->GetGameObject()->SetActive(false);
  ++_currentTalkIndex;
  const std::vector<std::string>& lines = Meta().talk;
  // A script may set the index below the lines, which reads nothing and ends the talk as one past them does.
  if (_currentTalkIndex >= 0 && _currentTalkIndex < static_cast<int>(lines.size())) {
    // The script writes a line break as a backslash followed by n, which is turned into a real one
    // here.
    _talkContent = ReplaceAll(lines[_currentTalkIndex], "\\n", "\n");
    // With a writer the talk goes on from onMoveComplete. Without one no completion would come, so
    // the code falls through and ends the talk, and the story is not left waiting.
    if (const auto writer = _label->GetComponent<TextMeshWriterTool>()) {
      writer->Play(_talkContent, Bind(this, &NightTalkPanel::onMoveComplete), _lineDelayTime, 0, 0);
      return;
    }
  } else {
    _label->GetGameObject()->SetActive(false);
  }
  // Taken out of the member first, so the closing fade cannot be started twice.
  if (const Action<> over = std::exchange(_talkOverCallback, nullptr)) over();
}

Routine NightTalkPanel::AutoNextCoroutine() {
  // The panel may be gone when the wait is over, so the handle is tested before any member is
  // used. The advance then takes the same path as a tap.
  const Handle<NightTalkPanel> self = this;
  co_await engine::Seconds(Meta().outTime);
  if (self) OnAnyClick(nullptr, {});
}

void NightTalkPanel::onMoveComplete(bool bForceInterrupted) {
  _uiEffect->GetGameObject()->SetActive(true);
  // Taps are accepted only from here, when the line is complete, and OnAnyClick turns them off
  // again before the next line.
  ListenForTaps(true);
  if (Model()->IsAuto) _autoNextCoroutine = CoroutineMgr::Instance()->MyStartCoroutine(AutoNextCoroutine());
}

void NightTalkPanel::OnAnyClick(Handle<GameObject> go, const UiPointerEvent& eventData) {
  // A tap in auto play goes on at once, and the pending advance would cut the next line short.
  StopAutoNext();
  ListenForTaps(false);
  NextTalk();
}

void NightTalkPanel::ListenForTaps(bool listen) {
  UIEventListener::VoidDelegate handler;
  if (listen) handler = Bind(this, &NightTalkPanel::OnAnyClick);
  // Which image is on screen depends on the fade: the mask for the black and white ones, the other
  // for a slide. Both get the handler, and an empty one removes it.
  for (const Handle<engine::Image> image : {_maskImage, _fadeImage}) {
    UIEventListener::Get(image->GetGameObject())->onClick = handler;
  }
}

void NightTalkPanel::StopAutoNext() {
  if (_autoNextCoroutine) CoroutineMgr::Instance()->MyStopCoroutine(_autoNextCoroutine);
  _autoNextCoroutine = nullptr;
}

void NightTalkPanel::KillTweens() {
  // Every tween of the screen, not only the named ones: a slide or a closing fade left running would release the
  // shared model's next caller.
  engine::Tweens::Kill(_maskImage);
  // The slides move the transform while the fades recolour the image, so each is stopped by its
  // own target.
  engine::Tweens::Kill(_fadeImage->GetTransform());
}

}  // namespace vorda
