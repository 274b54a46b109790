#pragma once

#include <string>

#include "story/actions/c_action_base.h"

namespace engine {
class Image;
}

namespace vorda {

class CGImageAction;
class UnCGImageAction;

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

}  // namespace vorda
