#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/any.h"
#include "engine/scene/game_object.h"

namespace engine {
class Button;
class Image;
struct UiPointerEvent;
}  // namespace engine

namespace vorda {

class ItemConfig;

/// The small square that shows one item: its icon on the frame of its quality. Each kind of item adds its own parts.
class CGoodBase : public Component {
 public:
  /// Shows the item, keeping the click action of an earlier load.
  void Load(const ItemConfig* c, int count, std::vector<Any> objects);
  /// The same with a click action in place of the item tip; an empty one brings the tip back.
  void Load(const ItemConfig* c, int count, Action<> clickFunc, std::vector<Any> objects);
  /// Lets the widget's graphics take touches exactly when `canClick` is set.
  void Reset();
  void OnButtonClick();
  /// Lets a press and release of `button` open the item tip, whatever click action the widget has.
  void AddDownEvent(Handle<engine::Button> button);
  void TouchDown(const engine::UiPointerEvent& event);
  void TouchUp(const engine::UiPointerEvent& event);
  void Touching(const engine::UiPointerEvent& event);

  /// Whether it answers touches at all.
  bool canClick = true;
  Handle<engine::Button> _button;
  Handle<engine::Image> Item;
  Handle<engine::Image> Item_bgg;
  /// The sprite that `Item` shows, which the UI pool lets go of when it takes the widget back.
  TRANSIENT std::string imgPath;

 protected:
  /// What a kind of item adds, at the end of each load.
  virtual void Load_GOODS() {}

  /// Opens the item tip of what the widget shows.
  void ShowTip() const;
  /// The extra value at `index` as a number; absent past the end or for a value of another kind.
  static std::optional<int> IntAt(const std::vector<Any>& objects, std::size_t index);
  std::optional<int> IntAt(std::size_t index) const;

  const ItemConfig* _ItemConfig = nullptr;
  int _Count = 0;
  /// What the caller adds, read by each kind; never absent, but perhaps empty.
  std::vector<Any> _objects;
  Action<> _ClickFunc;
  /// A press on the widget is under way.
  bool _isDown = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace vorda
