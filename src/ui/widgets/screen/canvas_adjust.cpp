#include "ui/widgets/screen/canvas_adjust.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "script/vorda_lua.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

using namespace ScreenShape;

/// Each side has a bar that touches the root's edge, and a wide one behind it.
void PlaceSideBars(Handle<GameObject> bars, float rootWidth) {
  constexpr float kHalfBarWidth = 159, kGap = 5, kBarHeight = 2000;
  for (const auto& [name, side] : {std::pair<std::string, float>{"left", -1}, {"right", 1}}) {
    bars->FindChild(name)->GetTransform()->SetLocalPosition({side * (kHalfBarWidth + rootWidth / 2), 0, 0});
    const Handle<RectTransform> wide = RectTransform::Require(bars->FindChild(name + "1"));
    wide->SetLocalPosition({side * (kGap + rootWidth), 0, 0});
    wide->SetSizeDelta({rootWidth, kBarHeight});
  }
  bars->SetActive(true);
}

void AdjustByScript(const char* mode) {
  VordaLua::Globals().GetInPath<LuaFunction>("screenAdjust.adjustUI").Call(mode);
}

}  // namespace

Handle<CanvasAdjust> CanvasAdjust::_ = engine::FirstValue<_>();

void CanvasAdjust::PlaceRootCanvas(engine::CanvasSpace space, float viewHeight) {
  const Handle<engine::Canvas> canvas = CBGameUIManager::Instance()->RootCanvas();
  canvas->WorldCamera()->orthographicSize = viewHeight / kUnitsPerWorld / 2;
  canvas->SetSpace(space);
}

void CanvasAdjust::Adjust() {
  PlaceRootCanvas(engine::CanvasSpace::World, height);
  const bool isNarrow = Aspect() < ratio;
  Vector2 size = isNarrow ? Vector2(width, width / Aspect()) : Vector2(Aspect() * height, height);
  const float scale = (isNarrow ? StandardHeight / size.y : 1) / kUnitsPerWorld;
  // The device is held sideways, so it is the notch's height that takes from the width.
  size.x = std::min(size.x - engine::Global<UiFrameworkPorts>().notchSize().y, maxWidth);

  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  const Handle<RectTransform> root = RectTransform::Require(manager->Root());
  root->SetSizeDelta(size);
  root->SetLocalScale(Vector3(scale));
  PlaceSideBars(manager->CanvasMask(), size.x);

  // A phone's screen keeps its size, but a desktop window can be resized; the fit of the old size would leave the UI
  // cut off or short of the edges, so the fitting runs again for the new one.
  const Action<> again = Bind(this, &CanvasAdjust::Adjust);
  if (!Screen::Resized().Contains(again)) Screen::Resized().Add(again);
}

void CanvasAdjust::OnCreate() {
  _ = this;
  PlaceRootCanvas(engine::CanvasSpace::Screen, height);
}

void CanvasAdjust::OnFrame() {
  // A "k" or an "r" typed into a text field, such as a heroine's name, would otherwise lay the whole UI out anew.
  if (Input::IsTyping()) return;
  if (Input::KeyDown(engine::Key{'k'})) AdjustByScript("adjustByScale");
  if (Input::KeyDown(engine::Key{'r'})) AdjustByScript("adjustByAnchor");
}

}  // namespace vorda
