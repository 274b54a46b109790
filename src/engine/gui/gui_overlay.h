#pragma once

#include <memory>

#include "engine/object/math.h"
#include "engine/object/signal.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace engine {

namespace detail {
struct GuiState;
}

/// The immediate-mode GUI of the developer's windows, drawn over everything else in screen pixels. Once a frame, after
/// the frame's hooks, it takes in the pointer, the wheel, the keys and the typing, and raises `onGui`, in which each
/// window calls the GUI library's functions; what they drew is appended when the screen is drawn. It lives in the
/// persistent scene, made by the first `Instance()`.
class GuiOverlay : public Drawable {
 public:
  GuiOverlay();
  ~GuiOverlay() override;

  /// The one overlay, made when there is none.
  static Handle<GuiOverlay> Instance();

  /// Whether the developer's windows take a finger at the screen point: one of them drew there in the last pass, or
  /// one still holds the pointer that was pressed on it. The gaps of a window without a background are not its own,
  /// and a press that begins in one is the game's until it is lifted. The game's own UI leaves such a finger alone.
  static bool WantsPointer(Vector2 screenPoint);

  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;
  UNREFLECTED bool IsSeenBy(const Camera* camera) const override;

  /// The GUI pass. Between `NewFrame` and `Render` of the GUI library, whose context is current.
  TRANSIENT Signal<> onGui;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void TakeInput();
  void BuildFontTexture();

  std::unique_ptr<detail::GuiState> state;
  Owned<Texture> fontTexture;
};

}  // namespace engine
