#include "features/portrait/painting/painting_spa.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/painting/painting_mgr.h"
#include "net/requests/hero_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// How far the finger must go before the next burst of hearts.
constexpr float kBurstDistance = 1.0f;
constexpr float kTrailPause = 0.3f;

}  // namespace

void PaintingSpa::Fire(bool flag) {
  if (heart) heart->SetActive(true);
  if (flag && !_C) {
    _C = StartRoutine(HeartTrail(this));
  } else if (!flag && _C) {
    engine::StopRoutine(std::exchange(_C, nullptr));
  }
}

Routine PaintingSpa::HeartTrail(Handle<PaintingSpa> self) {
  while (self) {
    self->Burst();
    // Real time, so that the trail keeps its pace whatever the game's time scale.
    co_await engine::RealSeconds(kTrailPause);
  }
}

void PaintingSpa::Burst() {
  const auto camera = CBGameUIManager::Instance()->UICamera();
  if (!camera || !_heartPS) return;
  Vector3 position = camera->ScreenToWorldPoint({engine::Input::PointerPosition(), 0});
  position.z = 0;
  if (glm::distance(position, _old) <= kBurstDistance) return;
  _heartPS->Play();
  if (const auto holder = _heartPS->GetTransform()->Parent()) holder->SetPosition(position);
  _old = position;
}

void PaintingSpa::SendRPCHeroEventClenHair() {
  Game::HeroEventWrap wrap;
  wrap.HeroID = PaintingMgr::Instance()->HeroID();
  wrap.EventType = Game::HeroEventType::HeroEventType_CleanHair;
  // Only the favor of this event is to be found there afterwards.
  if (const auto hero = PlayerResources::Instance()->GetHero(wrap.HeroID)) hero->AddFavorNum = 0;
  HeroEventProtocol::SendRPCHeroEventClenHair(wrap, Bind(this, &PaintingSpa::CallBackEventClenHair));
}

void PaintingSpa::CallBackEventClenHair() {
  const auto hero = PlayerResources::Instance()->GetHero(PaintingMgr::Instance()->HeroID());
  if (!hero) return;
  AddFavorPopPanel::Show(hero->AddFavorNum, hero->HeroID, {}, true, 0);
  hero->AddFavorNum = 0;
}

}  // namespace vorda
