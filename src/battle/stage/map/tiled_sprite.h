// A background made of strips that follow the battle camera, so a map looks endless.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace vorda {

/// A strip of sprites side by side, centred on its object.
class TiledSprite : public engine::Component {
 public:
  /// Back to the pool.
  void Reset();

  std::vector<Handle<engine::Sprite>> group;
  TRANSIENT float length = 0;
  /// Its index along x while it is in use.
  TRANSIENT int block = 0;

 protected:
  void OnCreate() override;
};

/// Keeps a strip on the look-at's own place and `margin` on either side.
class TiledSpriteSystem : public engine::Component {
 public:
  /// Shows the strips around `x`, and pools the others.
  void Ensure(float x);
  void GetPooledObject(int block);

  Handle<engine::Template> tile;
  int margin = 1;
  /// The width of one strip, as the scene gives it.
  float tileLength = 0;
  TRANSIENT std::vector<Handle<engine::GameObject>> pooledObjects;
  TRANSIENT std::vector<Handle<TiledSprite>> live;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace vorda
