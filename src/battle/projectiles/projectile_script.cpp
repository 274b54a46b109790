#include "battle/projectiles/projectile_script.h"

#include "battle/actors/zaku.h"
#include "battle/content/move_info.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "engine/scene/transform.h"

namespace vorda {

void ProjectileScript::InitContext(Handle<Zaku> owner, Handle<MoveInfo> move, Handle<Modifier> modifier) {
  if (modifier) {
    projectileSource.srcType = LorkeObjectSource::SourceType::Modifier;
    projectileSource.modifier = modifier;
  } else {
    projectileSource.srcType = LorkeObjectSource::SourceType::Move;
    projectileSource.move = move;
  }
  _context = FestraContext();
  _context.SetCaster(owner);
  _context.move = move;
  _context.modifier = modifier;
}

void ProjectileScript::EndBattle() { projectileSource = LorkeObjectSource(); }

Vector3 ProjectileScript::GetPos(const Zaku& z, AttachType at, const Vector3& offset) {
  return z.GetAttachTransform(at)->Position() + z.FlipOffset(offset);
}

void ProjectileScript::OverrideMotionSource(const Vector3& newPos) {
  _startPos = newPos;
  _hasSource = true;
}

FestraContext ProjectileScript::StrikeContext(Handle<Zaku> receiver) const {
  FestraContext ctx;
  ctx.SetCaster(_owner);
  ctx.move = _moveInfo;
  ctx.SetReceiver(receiver);
  ctx.hit = receiver ? _thisHit : nullptr;
  ctx.modifier = projectileSource.modifier;
  ctx.projectilePosition = GetTransform()->Position();
  return ctx;
}

void ProjectileScript::ActEvents(const std::vector<std::shared_ptr<MoveEvent>>& events, const FestraContext& ctx) {
  if (!_owner) return;
  for (const std::shared_ptr<MoveEvent>& event : events) {
    if (event) event->Act(*_owner, _moveInfo, ctx);
  }
}

}  // namespace vorda
