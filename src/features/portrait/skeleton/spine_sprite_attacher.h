#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_component.h"
#include "features/portrait/skeleton/new_sprite_attachment_loader.h"

namespace vorda {

/// Shows a sprite in a slot of the skeleton on its object.
class SpineSpriteAttacher : public engine::Component {
 public:
  /// The engine multiplies the opacity into every texture as it loads it, so one shader serves both kinds of sprite.
  static constexpr char DefaultPMAShader[] = "Default";
  static constexpr char DefaultStraightAlphaShader[] = "Default";

  /// Does nothing for no sprite, for the one that is shown already unless `bForce` is set, or without the slot.
  void Attach(Handle<Sprite> attachSpr, bool bForce = false);

  /// The sprite that is shown.
  Handle<Sprite> sprite;
  std::string slot;
  bool applyPMA = false;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void Initialize();

  Handle<engine::SkeletonComponent> skeletonComponent;
  NewSpriteAttachmentLoader loader;
  Handle<engine::Shader> shaderCache;
};

}  // namespace vorda
