// The skin screen's carousel of overlapping cards, which its script fills and reads.
#pragma once

#include "engine/object/global.h"
#include "engine/scene/routine.h"
#include "ui/displays/main_story_review_vars.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace vorda {

/// One card place of the skin carousel. Each card has a canvas of its own, and the cards stack by the canvases'
/// sorting orders rather than by their order among siblings.
class SkinVars : public MainStoryReviewVars {
 public:
  /// Without a transform, or for a card already set up, moves its sorting order onto the new base.
  void InitVars(Handle<Transform> transform, int index, int size) override;
  void Lerp(float percent, int direction, Handle<DragMoveObj> other) override;
  void ChangeOnce(Handle<DragMoveObj> other) override;
  void Show(int direction, bool force) override;
  Handle<MainStoryReviewVars> GetActionVars(int direction = 0) const override;

  /// Fills a card: called with the skin's index and the card whose place shows it. Shared by every carousel; the
  /// skin screen's script sets it by name, so it is a field of the class, which a reset empties with that script.
  static inline Action<int, Handle<SkinVars>> initFunc = engine::FirstValue<initFunc>();

  /// The place's sorting order at rest.
  int sortingOrder = 0;
  Handle<engine::Canvas> canvas;
  /// The lowest order of the carousel, one above the screen's own.
  int baseSortingOrder = 0;
  int oldBaseSortingOrder = 0;

 private:
  Handle<SkinVars> CardAt(int direction) const;
};

/// Builds the carousel on the skin panel's "back" places and "btnMid" drag surface. The selected skin is the one that
/// the second place shows; whenever a move settles, `initPaintingFunc` lets the script show its portrait.
class SkinMoveTool : public Component {
 public:
  /// The first call builds the carousel for `dataNum` skins; later ones move every card onto the new base order.
  void initTransVars(int baseSortingOrder, int dataNum);
  /// Makes skin `index` the selected one and redraws every card.
  void initSkin(int index);
  /// The selected skin; 0 without cards.
  int GetDataOffset() const;
  /// Fades the "SelectCanvas" overlay from `from` to `to`.
  Routine DoAlpha(float from, float to, float time);
  /// The carousel's press and release: nothing to do.
  void OnDragUp() {}
  void OnDragDown() {}
  void OnFinishMove();

  SERIALIZED Handle<Transform> skinPanel;
  Action<> initPaintingFunc;
  Handle<DragMoveTool> dragMoveToolPainting;

 private:
  void InitSelectCanvas();
  Handle<SkinVars> Card(int position) const;
  int CardCount() const;

  Handle<engine::CanvasGroup> _SelectCanvas;
  float _Time = 0;
};

}  // namespace vorda
