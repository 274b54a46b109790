/*
 * Fits one object to the screen by changing its size, scale or position in the way its style
 * names. Creation leads to Adjust, which measures the rectangle, applies the style and then has
 * the clipping reapplied. The covering style works from the screen's aspect alone, while most
 * others compare the UI root with the reference size, so CanvasAdjust must have fitted the root
 * before they run.
 */
#include "ui/widgets/screen/ui_background_adjustor.h"

#include <algorithm>

#include "engine/object/global.h"
#include "engine/particles/particle_system.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/ports.h"
#include "ui/widgets/screen/canvas_adjust.h"

namespace vorda {
namespace {

using namespace ScreenShape;

constexpr Vector2 kStandardSize{StandardWidth, StandardHeight};

RectTransform& UiRoot() { return *RectTransform::Require(CBGameUIManager::Instance()->Root()); }

Vector2 RootSize() { return UiRoot().SizeDelta(); }

/// 1 unless the root has been shrunk to fit a narrow screen.
Vector2 RootZoom() { return Vector2(UiRoot().LocalScale()) * kUnitsPerWorld; }

// Taken from the root's size without its scale. On a narrow screen the height therefore counts as
// grown, although the root is scaled down to fit.
Vector2 RootGrowth() { return RootSize() / kStandardSize; }

float LargerRootGrowth() { return std::max(RootGrowth().x, RootGrowth().y); }

// Picks the side that must match so that the other overhangs. On a wide screen the area to cover
// is AspectFactor() times the reference width, and on a narrow one that many times its height. A
// sprite of the reference size on a screen 1.2 times as wide goes by width and gets 1.2, which
// leaves its height 1.2 times what is needed.
float CoveringScale(Vector2 sprite) {
  const float spriteAspect = sprite.x / sprite.y;
  const float byWidth = AspectFactor() * StandardWidth / sprite.x;
  const float byHeight = AspectFactor() * StandardHeight / sprite.y;
  if (spriteAspect > StandardAspect) {
    if (Aspect() <= StandardAspect) return byHeight;
    return spriteAspect > Aspect() ? StandardHeight / sprite.y : byWidth;
  }
  if (Aspect() >= StandardAspect) return byWidth;
  // On a narrow screen the aspect factor and the bracketed ratio cancel out, so the last case
  // comes to StandardWidth / sprite.x: a sprite narrower in shape than the screen only has to fill
  // the reference width.
  return spriteAspect >= Aspect() ? byHeight : AspectFactor() * (Aspect() / StandardAspect) * StandardWidth / sprite.x;
}

}  // namespace

void UIBackgroundAdjustor::OnCreate() {
  // The flag guards this path only. A direct call to Adjust neither reads nor sets it, and styles
  // that add or multiply would then build on their own earlier result.
  if (!std::exchange(mHasAdjusted, true)) Adjust();
}

Handle<RectTransform> UIBackgroundAdjustor::OwnRect() const { return RectTransform::Of(GetGameObject()); }

void UIBackgroundAdjustor::Adjust() {
  rTran = OwnRect();
  if (rTran) {
    // A picture size of 0 on either axis turns the whole adjustment off, including the clipping
    // step at the end.
    if (sprite_width == 0 || sprite_height == 0) return;
    const Vector2 size = rTran->SizeDelta();
    // A width of half the reference counts as the full reference width, one of 1.5 times is taken
    // as it is, and one of 3 times leaves the field at its set value. The height follows the same
    // rule on its own.
    if (size.x < 2 * StandardWidth) sprite_width = std::max(StandardWidth, size.x);
    if (size.y < 2 * StandardHeight) sprite_height = std::max(StandardHeight, size.y);
    ApplyStyle();
  } else {
    CalSize(false);
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * m_adjust_scale);
  }
  engine::Global<UiFrameworkPorts>().reapplyClip(GetGameObject());
}

void UIBackgroundAdjustor::ApplyStyle() {
  // A number that matches no style falls through and leaves the object unchanged.
  switch (style) {
    case Style::CalSize: return Cover();
    case Style::CalHeight: return CalHeight();
    case Style::CalWidth: return CalWidth();
    case Style::CalFullScreen: return CalFullScreen();
    case Style::CalFullScreenByScale: return CalFullScreenByScale();
    case Style::CalFullScreenByPosition: return CalFullScreenByPosition();
    case Style::CalFullScreenByPosition2: return CalFullScreenByPosition2();
    case Style::ScaleByRoot: return ScaleByRoot();
    case Style::ScaleSize: return ScaleSize();
    case Style::Scale: return Scale();
    case Style::ScaleZ: return ScaleZ();
    case Style::ScaleHeightByPainting: return ScaleHeightByPainting();
    case Style::ScaleLoginPanelPaintingByPainting: return ScaleLoginPanelPaintingByPainting();
    case Style::ScalePaintingByRatio: return ScalePaintingByRatio();
  }
}

// Only stores the scale; applying it is up to the caller.
void UIBackgroundAdjustor::CalSize(bool calculateExtend) {
  m_adjust_scale = calculateExtend ? CoveringScale({sprite_width, sprite_height}) : AspectFactor();
}

void UIBackgroundAdjustor::Cover() {
  CalSize(true);
  Vector3 scale = GetTransform()->LocalScale() * m_adjust_scale;
  // An axis on which the rectangle is smaller than the reference gets a scale of exactly 1, which
  // drops its authored scale as well as the computed one.
  if (OwnRect()->SizeDelta().x < StandardWidth) scale.x = 1;
  if (OwnRect()->SizeDelta().y < StandardHeight) scale.y = 1;
  GetTransform()->SetLocalScale(scale);
  // Particles do not inherit the scale of what is above them.
  for (const Handle<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) {
    system->GetTransform()->SetLocalScale(system->GetTransform()->LocalScale() * Vector3(scale.x, scale.y, 1));
  }
}

void UIBackgroundAdjustor::Grow(Vector2 amount) { OwnRect()->SetSizeDelta(OwnRect()->SizeDelta() + amount); }

void UIBackgroundAdjustor::CalHeight() {
  Grow({0, RootSize().y - StandardHeight});
  GetGameObject()->SendMessage("Resize");
}

void UIBackgroundAdjustor::CalWidth() {
  // The amount can be negative. With the default settings a narrow screen leaves the root at the
  // reference width less the notch, so a notch of 40 makes the object 40 narrower.
  Grow({RootSize().x - StandardWidth, 0});
  GetGameObject()->SendMessage("Resize");
}

void UIBackgroundAdjustor::CalFullScreen() { Grow(RootSize() - kStandardSize); }

void UIBackgroundAdjustor::CalFullScreenByScale() {
  const Vector2 size = OwnRect()->SizeDelta();
  // The zoom turns the root's size into what is seen of it. On a narrow screen with a root 1.25
  // reference heights tall, the zoom is 0.8: the height comes back to the reference and y gets 1,
  // while an object of the reference width gets 0.8 in x. The size must not be 0 on either axis,
  // as it is the divisor.
  GetTransform()->SetLocalScale({(size + RootSize() * RootZoom() - kStandardSize) / size, 0});
}

void UIBackgroundAdjustor::CalFullScreenByPosition() {
  GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() * Vector3(RootGrowth(), 1));
}

void UIBackgroundAdjustor::CalFullScreenByPosition2() {
  GetTransform()->SetLocalPosition({0, (StandardHeight - RootSize().y) / 4, GetTransform()->LocalPosition().z});
}

void UIBackgroundAdjustor::ScaleByRoot() { OwnRect()->SetSizeDelta(OwnRect()->SizeDelta() * RootGrowth()); }

void UIBackgroundAdjustor::ScaleSize() {
  // The local scale goes into the size but also stays on the object: width 100 at scale 2 with a
  // growth of 1.2 becomes 240, still at scale 2.
  OwnRect()->SetSizeDelta(Vector2(GetTransform()->LocalScale()) * LargerRootGrowth() * OwnRect()->SizeDelta());
}

void UIBackgroundAdjustor::Scale() { GetTransform()->SetLocalScale(GetTransform()->LocalScale() * LargerRootGrowth()); }

void UIBackgroundAdjustor::ScaleZ() {
  // Replaces the z scale with the inverse of the growth, so 1.25 gives 0.8; x and y stay as they
  // were.
  GetTransform()->SetLocalScale({Vector2(GetTransform()->LocalScale()), 1 / LargerRootGrowth()});
}

// Undoes the root's shrinking: at a zoom of 0.8 a height of 100 becomes 125, which is seen as 100
// again.
void UIBackgroundAdjustor::ScaleHeightByPainting() { OwnRect()->SetSizeDelta(OwnRect()->SizeDelta() / RootZoom().y); }

void UIBackgroundAdjustor::ScaleLoginPanelPaintingByPainting() {
  // This changes the root canvas that the whole UI shares, not just this object.
  CanvasAdjust::PlaceRootCanvas(engine::CanvasSpace::World, StandardHeight);
  // The first term is the reference height over the height of a root that keeps the reference
  // width, such as 0.8 for 1.25 reference heights. The rest adds the amount by which the aspect
  // falls short.
  const float onNarrowScreen = StandardHeight / (StandardWidth / Aspect()) + StandardAspect - Aspect();
  GetTransform()->SetLocalScale({Vector2(Aspect() < StandardAspect ? onNarrowScreen : 1), 0});
}

void UIBackgroundAdjustor::ScalePaintingByRatio() {
  // A root 1.2 times the reference width enlarges the object 1.2 times. Only when the width is
  // exactly the reference does the zoom decide, and 0.8 then enlarges it 1.25 times.
  const float divisor = RootSize().x != StandardWidth ? StandardWidth / RootSize().x : RootZoom().y;
  OwnRect()->SetSizeDelta(OwnRect()->SizeDelta() / divisor);
}

}  // namespace vorda
