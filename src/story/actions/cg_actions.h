#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object/math.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace engine {
class Image;
}

namespace vorda {

class CGImageAction;
class CGMotionAction;
class UnCGImageAction;
class UnCGMotionAction;

/// A still picture of the story, over the portraits or behind them.
class CGImageMeta : public MetaBaseOf<CGImageAction> {
 public:
  std::string source;
  /// Seconds of fading in; 0 shows it at once.
  float fadeTime = 0;
  /// On the near layer, over the portraits; else on the far one.
  bool coverPainting = true;
};

/// Fades the picture out, and then clears every picture layer.
class UnCGImageMeta : public MetaBaseOf<UnCGImageAction> {
 public:
  float fadeTime = 0;
};

/// One step of a CG motion: a picture moved, scaled and faded on one of the two motion images.
class MotionItem {
 public:
  std::string source;
  // Three numbers joined by commas.
  std::string startPostion;
  std::string endPostion;
  float movePostionTime = 0;
  engine::Ease posEaseType = engine::Ease::Unset;
  std::string startScale;
  std::string endScale;
  float scaleTime = 0;
  engine::Ease scaleEaseType = engine::Ease::Unset;
  /// The start and end alpha, joined by a comma.
  std::string fadeValue;
  float fadeTime = 0;
  /// From the end of the step before's move and scale.
  float preDelayTime = 0;
  /// 1 draws it just over the CG layer; anything else over the portraits.
  int layerType = 0;
};

/// Pictures that move one after another, the newer over the older, with letterbox bars where the screen's shape
/// differs from theirs.
class CGMotionMeta : public MetaBaseOf<CGMotionAction> {
 public:
  std::vector<MotionItem> list;
};

/// Fades the moving pictures and their bars out, and clears them.
class UnCGMotionMeta : public MetaBaseOf<UnCGMotionAction> {
 public:
  float fadeTime = 0;
};

/// Completes when its fade ends, or at a tap, which leaves the fade to go on.
class CGImageAction : public StoryActionBase<CGImageMeta> {
 protected:
  void onStart() override;
};

class UnCGImageAction : public CActionBaseOf<UnCGImageMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void RemoveCGImage();

  float _totalTime = 0;
  Handle<engine::Image> _targetCGImage;
};

/// A tap ends it, as does running out of steps; the last picture stays.
class CGMotionAction : public StoryActionBase<CGMotionMeta> {
 public:
  /// Three numbers joined by commas; (0, 0, 0) for anything else. A part that is no number reads as 0, where a failed
  /// parse would stop the story in the middle of its motion.
  static Vector3 ConvertVector3(const std::string& text);

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void SetMaskObjActive();
  void SetMotionState(bool flag);
  bool IsFinishMotion() const;
  bool IsTimeOver() const;
  void BeginStep();
  void SetCGMotionLayer(Handle<engine::Image> image);
  /// Arranges the bars for the image once the current step's move is well under way.
  Routine ShowMaskObj(Handle<engine::Image> image);
  void SetMaskObjParamater(Handle<engine::Image> image);

  bool isMovePostion = true;
  bool isScale = true;
  bool isFadeTime = true;
  float _totalTime = 0;
  std::vector<MotionItem> m_MotionItemList;
  const MotionItem* currentMotion = nullptr;
  Handle<StoryPanel> pnl;
  int indexMotionLayer = 6;
  int indexMotionLayer_1 = 7;
  int sortOrder = 0;
  int bodySortOrder = 0;
  int m_IndexMotion = 0;
  int indexMotion = -1;
  int moveCompleteCount = 0;
};

class UnCGMotionAction : public CActionBaseOf<UnCGMotionMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void RemoveCGImage();

  std::array<Handle<engine::Image>, 6> Targets() const;

  float _totalTime = 0;
  Handle<engine::Image> _targetCGImage;
  Handle<engine::Image> _targetCGImage_1;
  Handle<engine::Image> _topMask;
  Handle<engine::Image> _bottomMask;
  Handle<engine::Image> _leftMask;
  Handle<engine::Image> _rightMask;
};

}  // namespace vorda
