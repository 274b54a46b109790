#include "story/actions/cg_actions.h"

#include "assets/pictures.h"
#include "core/text/text.h"
#include "engine/object/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "story/panels/story_panel.h"

namespace vorda {

void CGImageAction::onStart() {
  StoryActionBase::onStart();
  const CGImageMeta& meta = realMeta();
  if (meta.source.empty()) {
    _isComplete = true;
    return;
  }
  _owner->CGImage_near->GetGameObject()->SetActive(meta.coverPainting);
  _owner->CGImage_near_back->GetGameObject()->SetActive(meta.coverPainting);
  _owner->CGImage_far->GetGameObject()->SetActive(!meta.coverPainting);
  const Handle<engine::Image> image = _owner->CGImage();
  UtilGame::ShowImage(image, ReplaceAll(meta.source, "\\", "/"));
  if (meta.fadeTime != 0) {
    image->SetColor({1, 1, 1, 0});
    engine::Tweens::Recolor(image, {1, 1, 1, 1}, meta.fadeTime)->OnComplete(Bind(this, [this] { _isComplete = true; }));
  } else {
    image->SetColor({1, 1, 1, 1});
    _isComplete = true;
  }
}

void UnCGImageAction::onStart() {
  CActionBaseOf::onStart();
  _targetCGImage = _owner->CGImage();
  _totalTime = 0;
  if (realMeta().fadeTime == 0) {
    RemoveCGImage();
    _isComplete = true;
  }
}

void UnCGImageAction::onUpdate() {
  _totalTime += engine::Time::Delta();
  if (_totalTime < realMeta().fadeTime) {
    if (!_targetCGImage) return;
    Color color = _targetCGImage->GetColor();
    color.a = 1 - _totalTime / realMeta().fadeTime;
    _targetCGImage->SetColor(color);
  } else {
    RemoveCGImage();
    _isComplete = true;
  }
}

void UnCGImageAction::Skip() {
  RemoveDelayStartTask();
  RemoveCGImage();
  _isComplete = true;
  SetIsSkipDone(true);
}

bool UnCGImageAction::IgnoreWhenSkip() const { return false; }

void UnCGImageAction::RemoveCGImage() {
  if (_owner) _owner->RemoveCG();
}

}  // namespace vorda
