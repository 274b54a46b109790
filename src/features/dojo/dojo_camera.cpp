#include "features/dojo/dojo_camera.h"

#include <algorithm>
#include <cmath>

#include "design/home/hang_configs.h"
#include "design/home/hon_jin_topology.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"

namespace vorda {
namespace {

/// How far a heroine's figure reaches beyond the outermost posts. Those face inwards, so it is her back that reaches
/// out there, not the weapon held before her.
constexpr float kFigureReach = 1.2f;
/// How far the target may stand from where it was framed and still count as framed.
constexpr float kStill = 1e-3f;

}  // namespace

void DojoCamera::OnEnable() {
  engine::Screen::Resized().RemoveAll(Bind(this, &DojoCamera::OnScreenResized));
  engine::Screen::Resized().Add(Bind(this, &DojoCamera::OnScreenResized));
}

void DojoCamera::OnDisable() { engine::Screen::Resized().RemoveAll(Bind(this, &DojoCamera::OnScreenResized)); }

void DojoCamera::OnFrame() {
  if (!_HJM || !_HJM->_LookAt) return;
  if (!_opened) {
    // The hub puts the view back where the player left it as it arrives; the dojo then moves it as little as it
    // must to take in every post.
    if (HonJinGod::Instance()->IsLoadingHonjin()) return;
    _opened = true;
    Frame();
    return;
  }
  _framed = std::abs(_HJM->_LookAt->Position().x - _framedX) < kStill;
}

void DojoCamera::OnScreenResized() {
  if (_framed) Frame();
}

void DojoCamera::Frame() {
  _HJM->LookAtNow(FramedX());
  _framedX = _HJM->_LookAt->Position().x;
  _framed = true;
}

float DojoCamera::FramedX() const {
  const float want = _HJM->_LookAt->Position().x;
  const Handle<Mahatten> map = WoW::Current();
  if (!map) return want;
  float left = INFINITY, right = -INFINITY;
  for (const HangConfig* slot : HangConfig::_()->GetItems(static_cast<int>(HonJinTopology::dojo))) {
    const float x = map->GetWayPointPos(slot->HonjinPost).x;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return left > right ? want : _HJM->FramedX(want, left - kFigureReach, right + kFigureReach);
}

}  // namespace vorda
