#pragma once

#include <map>
#include <string>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skin.h"

namespace vorda {

/// Turns sprites into attachments. Sprites of one texture share one material.
class NewSpriteAttachmentLoader {
 public:
  /// The attachment takes the size of `oldAttach` when that is given, and the sprite's otherwise.
  engine::AttachmentPtr NewRegionAttachment(Handle<Sprite> sprite, Handle<engine::Shader> shader, std::string name,
                                            engine::AttachmentPtr oldAttach = nullptr);
  /// Forgets the materials. Attachments that are in use keep theirs.
  void Clean();

  /// By the instance id of the texture.
  std::map<int, std::shared_ptr<Material>> atlasTable;
};

}  // namespace vorda
