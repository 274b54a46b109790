/*
 * Builds strips out of sprites and keeps a fixed pool of them laid out around the camera's look-at
 * point. Each frame its x is turned into a block number; strips too far from that number go back
 * to the pool, and free ones fill the numbers that lack a strip. A strip's active state marks it
 * as in use, so Reset and GetPooledObject have to change it together with the live list.
 */
#include "battle/stage/map/tiled_sprite.h"

#include <cmath>

#include "battle/engine/festra_engine.h"
#include "core/text/format.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace vorda {

void TiledSprite::OnCreate() {
  const Handle<engine::Transform> own = GetTransform();
  float x = 0;
  std::vector<Handle<engine::Transform>> parts;
  for (std::size_t i = 0; i < group.size(); ++i) {
    const Handle<engine::GameObject> part = engine::GameObject::Create(Format("part{0}", i), own);
    part->SetLayer(GetGameObject()->Layer());
    part->GetTransform()->SetLocalScale(Vector3(1));
    const Handle<engine::SpriteRenderer> renderer = part->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = group[i];
    // Each sprite's pivot lies past the widths of those before it: sprites pivoted on their left edge run on without
    // gaps.
    part->GetTransform()->SetPosition(own->Position() + Vector3(x, 0, 0));
    // An empty entry still gets its part but takes no width.
    x += group[i] ? group[i]->Bounds().width : 0;
    parts.push_back(part->GetTransform());
  }
  length = x;
  // Half the total length centres the row: widths of 4 and 6 put the parts at 0 and 4 first, then
  // at -5 and -1 from the object.
  for (const Handle<engine::Transform>& part : parts) part->SetPosition(part->Position() - Vector3(length / 2, 0, 0));
}

void TiledSprite::Reset() {
  block = 0;
  const Vector3 local = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({0, local.y, local.z});
  // Being inactive is what makes the strip free for GetPooledObject.
  GetGameObject()->SetActive(false);
}

void TiledSpriteSystem::OnCreate() {
  if (!tile) return;
  // As many strips as Ensure keeps at once: 3 for a margin of 1.
  for (int i = 0; i < 2 * margin + 1; ++i) {
    const Handle<engine::GameObject> strip = engine::Instantiate(tile->Root(), GetTransform());
    if (i == 0) strip->GetComponent<TiledSprite>()->length = tileLength;
    const Vector3 local = strip->GetTransform()->LocalPosition();
    strip->GetTransform()->SetLocalPosition({0, local.y, local.z});
    strip->SetActive(false);
    pooledObjects.push_back(strip);
  }
  GetPooledObject(0);
  GetPooledObject(1);
}

void TiledSpriteSystem::OnFrame() {
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (!engine || !engine->gameLoaded()) return;
  if (const Handle<engine::GameObject> lookAt = FestraEngine::CameraLookAt()) {
    Ensure(lookAt->GetTransform()->Position().x);
  }
}

void TiledSpriteSystem::Ensure(float x) {
  // A strip of no length would divide by zero, and its block would be no number at all.
  if (tileLength == 0) return;
  // Truncation goes toward zero: with a tileLength of 20, x 50 gives 2 and so blocks 1 to 3 at a
  // margin of 1, while -5 and 5 both give 0.
  const int a = static_cast<int>(std::trunc(x / tileLength));
  // Far strips are released before new ones are asked for, because the pool has no spares: the
  // other way round, the loop below would find none free.
  std::erase_if(live, [&](const Handle<TiledSprite>& strip) {
    if (!strip) return true;
    if (strip->block >= a - margin && strip->block <= a + margin) return false;
    strip->Reset();
    return true;
  });
  for (int block = a - margin; block <= a + margin; ++block) GetPooledObject(block);
}

void TiledSpriteSystem::GetPooledObject(int block) {
  for (const Handle<TiledSprite>& strip : live) {
    if (strip && strip->block == block) return;
  }
  for (const Handle<engine::GameObject>& object : pooledObjects) {
    if (!object || object->IsActiveSelf()) continue;
    const Handle<TiledSprite> strip = object->GetComponent<TiledSprite>();
    const Vector3 local = object->GetTransform()->LocalPosition();
    // Block 3 of length 20 stands at a local x of 60.
    object->GetTransform()->SetLocalPosition({static_cast<float>(block) * tileLength, local.y, local.z});
    strip->block = block;
    live.push_back(strip);
    object->SetActive(true);
    return;
  }
}

}  // namespace vorda
