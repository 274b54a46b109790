#include "features/portrait/skeleton/new_sprite_attachment_loader.h"

namespace vorda {

engine::AttachmentPtr NewSpriteAttachmentLoader::NewRegionAttachment(Handle<Sprite> sprite,
                                                                     Handle<engine::Shader> shader, std::string name,
                                                                     engine::AttachmentPtr oldAttach) {
  std::shared_ptr<Material>& material = atlasTable[sprite->texture->InstanceId()];
  // An id is given out again once its texture has been unloaded.
  if (!material || material->GetTexture() != sprite->texture) {
    material = engine::MakeOwned<Material>(shader);
    material->SetTexture(Material::kMainTexture, sprite->texture);
  }

  const Rect bounds = sprite->Bounds();
  return std::make_shared<engine::RegionAttachment>(engine::RegionAttachment{
      .name = std::move(name),
      .material = material,
      .uv = sprite->uv,
      .offset = bounds.Center(),  // Puts the sprite's pivot on the bone.
      .size = oldAttach ? oldAttach->size : bounds.Size(),
  });
}

void NewSpriteAttachmentLoader::Clean() { atlasTable.clear(); }

}  // namespace vorda
