/*
 * Shows and removes full-screen pictures behind or in front of the story's portraits, either still
 * or as a sequence of moving, scaling and fading steps. The sequence is driven by `onUpdate`: it
 * waits out a step's delay, `BeginStep` launches the tweens, and their callbacks raise the flags
 * that let the next step in. Two images of the panel take turns, while mask bars cover the
 * screen's uncovered edges. The removing actions fade by elapsed time and then leave the clean-up
 * to the panel, which the actions share through `_owner`.
 */
#include "story/actions/cg_actions.h"

#include "assets/pictures.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "engine/object/time.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "story/panels/story_panel.h"
#include "ui/widgets/screen/ui_background_adjustor.h"

namespace vorda {

void CGImageAction::onStart() {
  // The base class also listens for the player's tap, so a tap can complete the step before the
  // fade is over.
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
  UtilGame::ShowImageCG(image, ReplaceAll(meta.source, "\\", "/"));
  if (meta.fadeTime != 0) {
    // The picture starts transparent, so that the fade runs from 0 up to 1.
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
  // Alpha falls linearly with the time spent: with a fade of 2 seconds, 0.5 seconds in gives 0.75.
  // If the image is gone, the time still counts and the removal still happens.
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
  // The picture is removed whether or not this step had started, so a skipped story does not keep
  // it on screen.
  RemoveCGImage();
  _isComplete = true;
  SetIsSkipDone(true);
}

bool UnCGImageAction::IgnoreWhenSkip() const { return false; }

void UnCGImageAction::RemoveCGImage() {
  if (_owner) _owner->RemoveCG();
}

}  // namespace vorda

namespace vorda {
namespace {

/// The canvas that an image of the panel draws on.
Handle<engine::Canvas> CanvasOf(Handle<engine::Image> image) {
  return image->GetGameObject()->GetComponentInParent<engine::Canvas>(true);
}

// Only a canvas on the image's own object is changed, unlike `CanvasOf`, which searches the
// parents; without one, nothing happens.
void SetCanvasOrder(Handle<engine::Image> image, int order) {
  if (const auto canvas = image->GetGameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(order);
}

}  // namespace

// Fewer than three parts give the zero vector. A part that is no number becomes 0 by itself, so
// `1,x,3` gives (1, 0, 3), and parts after the third are ignored.
Vector3 CGMotionAction::ConvertVector3(const std::string& text) {
  const std::vector<std::string> parts = SplitAny(text, ",");
  if (parts.size() < 3) return Vector3(0);
  return {TryParse<float>(parts[0]).value_or(0), TryParse<float>(parts[1]).value_or(0),
          TryParse<float>(parts[2]).value_or(0)};
}

void CGMotionAction::onStart() {
  StoryActionBase::onStart();
  pnl = _owner;
  pnl->HideBasicMenu();
  // `currentMotion` points into this list, so the list must not change while the steps run.
  m_MotionItemList = realMeta().list;
  if (m_MotionItemList.empty()) {
    pnl->ShowBasicMenu();
    _isComplete = true;
    return;
  }
  // The first portrait's body gives the order, whatever it is; without a portrait, the order a new one would take.
  const Handle<Transform> pool = pnl->GetPaintingPoolTrans();
  const Handle<Transform> body = pool->ChildCount() > 0 ? pool->Child(0)->Find("body") : nullptr;
  const auto renderer = body ? body->GetGameObject()->GetComponent<engine::Renderer>() : nullptr;
  if (renderer) {
    bodySortOrder = renderer->sortingOrder;
  } else if (bodySortOrder == 0) {
    bodySortOrder = pnl->GetNewPaintingLayer();
  }
  // Lifts near pictures above the portrait: a body at order 10 gives 12.
  bodySortOrder += 2;
  const auto cgCanvas = CanvasOf(pnl->CGImage());
  // One above the still picture's canvas, so an order of 5 there gives 6.
  sortOrder = (cgCanvas ? cgCanvas->SortingOrder() : 0) + 1;
  SetCanvasOrder(pnl->CGImage_Motion, sortOrder);
  SetCanvasOrder(pnl->CGImage_Motion_1, sortOrder);
  SetMaskObjActive();
  // Raised flags mean that no step is in progress, which lets the first update through.
  SetMotionState(true);
  _totalTime = 0;
  m_IndexMotion = 0;
  // Differs from `m_IndexMotion`, so the first update picks up step 0.
  indexMotion = -1;
  moveCompleteCount = 0;
}

void CGMotionAction::SetMaskObjActive() {
  if (const auto canvas = pnl->MaskObj->GetGameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(0);
  pnl->MaskObj->GetGameObject()->SetActive(true);
  for (const auto bar : {pnl->MaskImageTop, pnl->MaskImageBottom, pnl->MaskImageLeft, pnl->MaskImageRight}) {
    bar->SetColor({1, 1, 1, 1});
  }
  const auto adjustor = pnl->CGImage_Motion->GetGameObject()->GetComponent<UIBackgroundAdjustor>();
  const float picture = adjustor ? adjustor->sprite_height / adjustor->sprite_width : 750.0f / 1334;
  // Both ratios are height over width. A 4:3 screen has 0.75 against the default picture's 0.56,
  // so it is taller and needs bars above and below; a 20:9 screen has 0.45 and needs them at the
  // sides. Equal ratios need none.
  const float screen = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
  if (screen > picture) {
    pnl->MaskImageTop->GetGameObject()->SetActive(true);
    pnl->MaskImageBottom->GetGameObject()->SetActive(true);
  } else if (screen < picture) {
    pnl->MaskImageLeft->GetGameObject()->SetActive(true);
    pnl->MaskImageRight->GetGameObject()->SetActive(true);
  }
}

void CGMotionAction::SetMotionState(bool flag) {
  isMovePostion = flag;
  isScale = flag;
  isFadeTime = flag;
}

bool CGMotionAction::IsFinishMotion() const { return m_IndexMotion >= static_cast<int>(m_MotionItemList.size()); }

// The delay is counted from the end of the preceding step's move and scale, because `onUpdate`
// adds no time while they run.
bool CGMotionAction::IsTimeOver() const { return currentMotion && _totalTime >= currentMotion->preDelayTime; }

void CGMotionAction::onUpdate() {
  // Only the move and the scale hold back the next step; a longer fade does not.
  if (!isMovePostion || !isScale) return;
  const auto& steps = m_MotionItemList;
  if (IsFinishMotion()) {
    _isComplete = true;
    pnl->ShowBasicMenu();
    // Of the two images the one lower among its siblings is hidden, and the upper one stays on
    // screen as the final picture.
    const bool firstIsLower =
        pnl->CGImage_Motion->GetTransform()->SiblingIndex() < pnl->CGImage_Motion_1->GetTransform()->SiblingIndex();
    (firstIsLower ? pnl->CGImage_Motion : pnl->CGImage_Motion_1)->GetGameObject()->SetActive(false);
    SetMaskObjParamater(firstIsLower ? pnl->CGImage_Motion_1 : pnl->CGImage_Motion);
    return;
  }
  // `currentMotion` changes only here. After the last step has begun, the index is past the list
  // but the pointer still names that step, which the mask code relies on.
  if (m_IndexMotion != indexMotion) {
    currentMotion = &steps[static_cast<std::size_t>(m_IndexMotion)];
    indexMotion = m_IndexMotion;
  }
  _totalTime += engine::Time::Delta();
  if (!IsTimeOver()) return;
  BeginStep();
}

void CGMotionAction::BeginStep() {
  // Lowered before the tweens start, so that a flag raised by a finished tween is not wiped out.
  SetMotionState(false);
  const MotionItem& step = *currentMotion;
  // As the vectors do, an alpha that is no number takes its default.
  const std::vector<std::string> fade = SplitAny(step.fadeValue, ",");
  // Both values are needed: `0.2,0.9` fades from 0.2 to 0.9, while a single value is ignored and
  // gives 0 to 1.
  const float startAlpha = fade.size() >= 2 ? TryParse<float>(fade[0]).value_or(0) : 0;
  const float endAlpha = fade.size() >= 2 ? TryParse<float>(fade[1]).value_or(1) : 1;
  _totalTime = 0;
  // A step without a picture ends the whole sequence, including any steps after it.
  if (step.source.empty()) {
    _isComplete = true;
    pnl->ShowBasicMenu();
    return;
  }
  // Steps 0, 2, 4 use the first image and 1, 3, 5 the second, so the preceding picture stays in
  // place while the new one plays.
  const bool even = m_IndexMotion % 2 == 0;
  const Handle<engine::Image> image = even ? pnl->CGImage_Motion : pnl->CGImage_Motion_1;
  const Handle<engine::Image> other = even ? pnl->CGImage_Motion_1 : pnl->CGImage_Motion;
  image->GetTransform()->SetSiblingIndex(indexMotionLayer_1);
  other->GetTransform()->SetSiblingIndex(indexMotionLayer);
  if (step.layerType == 1) {
    SetCanvasOrder(image, sortOrder);
    pnl->SetHasNearCGMotion(false);
  } else {
    pnl->SetHasNearCGMotion(true);
    pnl->princessImg->GetGameObject()->SetActive(false);
    SetCanvasOrder(image, bodySortOrder != 0 ? bodySortOrder : sortOrder);
  }
  UtilGame::ShowImageCG(image, ReplaceAll(step.source, "\\", "/"));
  SetCGMotionLayer(image);
  // True for the last step only. Each step waits for the move before it, so when the third of
  // three begins, two moves are complete and 2 + 1 matches the size.
  if (static_cast<int>(m_MotionItemList.size()) == moveCompleteCount + 1) {
    CoroutineMgr::Instance()->MyStartCoroutine(ShowMaskObj(image));
  }
  const Handle<Transform> placement = image->GetTransform();
  placement->SetLocalPosition(ConvertVector3(step.startPostion));
  engine::Tweens::LocalMove(placement, ConvertVector3(step.endPostion), step.movePostionTime)
      ->SetEase(step.posEaseType)
      ->OnComplete(Bind(this, [this] {
        isMovePostion = true;
        ++moveCompleteCount;
      }));
  placement->SetLocalScale(ConvertVector3(step.startScale));
  engine::Tweens::Scale(placement, ConvertVector3(step.endScale), step.scaleTime)
      ->SetEase(step.scaleEaseType)
      ->OnComplete(Bind(this, [this] { isScale = true; }));
  if (step.fadeTime != 0) {
    image->SetColor({1, 1, 1, startAlpha});
    engine::Tweens::Recolor(image, {1, 1, 1, endAlpha}, step.fadeTime)->OnComplete(Bind(this, [this] {
      isFadeTime = true;
    }));
  } else {
    // Without a fade time the picture is opaque at once, and `fadeValue` has no effect.
    image->SetColor({1, 1, 1, 1});
    isFadeTime = true;
  }
  // Advanced last, since the choice of image above depends on the old index.
  ++m_IndexMotion;
}

void CGMotionAction::SetCGMotionLayer(Handle<engine::Image> image) {
  image->GetGameObject()->SetActive(false);
  image->GetGameObject()->SetActive(true);
  if (pnl->storyView->Source()->IsActiveSelf()) pnl->storyView->UnActive();
  if (!pnl->CGImage_near_back->GetGameObject()->IsActiveSelf()) {
    pnl->CGImage_near_back->GetGameObject()->SetActive(true);
  }
}

Routine CGMotionAction::ShowMaskObj(Handle<engine::Image> image) {
  // Waits for 60% of the move, so a move of 2 seconds has the bars placed after 1.2.
  co_await engine::Wait{.kind = engine::Wait::For::GameTime, .seconds = 0.6f * currentMotion->movePostionTime};
  SetMaskObjParamater(image);
}

void CGMotionAction::SetMaskObjParamater(Handle<engine::Image> image) {
  if (!currentMotion || !image) return;
  const Vector3 endScale = ConvertVector3(currentMotion->endScale);
  const auto maskCanvas = pnl->MaskObj->GetGameObject()->GetComponent<engine::Canvas>();
  if (!maskCanvas) return;
  // A picture that ends at its own size or smaller may leave edges bare, so the bars go one above
  // it: an image at order 7 puts them at 8. If either axis ends larger than 1, they go back to 0.
  if (endScale.x <= 1 && endScale.y <= 1) {
    const auto imageCanvas = image->GetGameObject()->GetComponent<engine::Canvas>();
    maskCanvas->SetSortingOrder((imageCanvas ? imageCanvas->SortingOrder() : 0) + 1);
    pnl->storyView->Source()->GetTransform()->SetSiblingIndex(pnl->MaskObj->GetTransform()->SiblingIndex() + 1);
  } else {
    maskCanvas->SetSortingOrder(0);
  }
}

void UnCGMotionAction::onStart() {
  CActionBaseOf::onStart();
  _targetCGImage = _owner->CGImage_Motion;
  _targetCGImage_1 = _owner->CGImage_Motion_1;
  _topMask = _owner->MaskImageTop;
  _bottomMask = _owner->MaskImageBottom;
  _leftMask = _owner->MaskImageLeft;
  _rightMask = _owner->MaskImageRight;
  _totalTime = 0;
  // Undoes what `SetCGMotionLayer` did for the sequence: the backing is hidden and the story view
  // returns.
  _owner->CGImage_near_back->GetGameObject()->SetActive(false);
  _owner->storyView->Active();
  if (realMeta().fadeTime == 0) {
    RemoveCGImage();
    _isComplete = true;
  }
}

void UnCGMotionAction::onUpdate() {
  _totalTime += engine::Time::Delta();
  // Tested before the fade below, so the division there is reached only with a positive fade time.
  if (_totalTime >= realMeta().fadeTime) {
    RemoveCGImage();
    _isComplete = true;
    return;
  }
  for (const Handle<engine::Image> graphic : Targets()) {
    // Bars that the screen's shape did not call for are inactive and are passed over.
    if (!graphic || !graphic->IsActiveAndEnabled()) continue;
    Color color = graphic->GetColor();
    color.a = 1 - _totalTime / realMeta().fadeTime;
    graphic->SetColor(color);
  }
}

std::array<Handle<engine::Image>, 6> UnCGMotionAction::Targets() const {
  return {_targetCGImage, _targetCGImage_1, _topMask, _bottomMask, _leftMask, _rightMask};
}

void UnCGMotionAction::Skip() {
  RemoveDelayStartTask();
  RemoveCGImage();
  _isComplete = true;
  SetIsSkipDone(true);
}

bool UnCGMotionAction::IgnoreWhenSkip() const { return false; }

void UnCGMotionAction::RemoveCGImage() {
  if (_owner) _owner->RemoveCGMotion();
}

}  // namespace vorda
