/*
 * Records drawing steps as plain data and replays them in order when an attached camera raises
 * postRender. Execute leaves the steps in place, so the same list runs again for each picture.
 * Temporary textures live in a map owned by the list, and one that no step releases stays there
 * for the next run.
 */
#include "engine/render/command_list.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {

void CommandList::GetTemporary(const std::string& texture, int width, int height) {
  steps.push_back({.kind = Step::Kind::GetTemporary, .source = texture, .size = Vector2(width, height)});
}

void CommandList::Blit(const std::string& source, const std::string& target, Handle<Material> material) {
  steps.push_back({.kind = Step::Kind::Blit, .source = source, .target = target, .material = material});
}

void CommandList::Blit(const std::string& source, Handle<RenderTexture> target, Handle<Material> material) {
  steps.push_back({.kind = Step::Kind::Blit, .source = source, .output = target, .material = material});
}

void CommandList::SetVector(Handle<Material> material, const std::string& property, Vector4 value) {
  steps.push_back({.kind = Step::Kind::SetVector, .material = material, .property = property, .value = value});
}

void CommandList::ReleaseTemporary(const std::string& texture) {
  steps.push_back({.kind = Step::Kind::ReleaseTemporary, .source = texture});
}

// DetachFrom builds the same binding from this list and Execute, so the two must change together.
void CommandList::AttachTo(Camera& camera) { camera.postRender.Add(Bind(this, &CommandList::Execute)); }

void CommandList::DetachFrom(Camera& camera) { camera.postRender.Remove(Bind(this, &CommandList::Execute)); }

RenderTexture& CommandList::Texture(RenderTexture& picture, const std::string& texture) {
  // An unknown name adds a default-constructed texture to the map. References to map elements
  // survive later insertions, so source and target can be looked up one after the other.
  return texture == kPicture ? picture : temporaries[texture];
}

void CommandList::Execute(RenderTexture& picture) {
  for (const Step& step : steps) {
    switch (step.kind) {
      // Getting a name that is still held resizes that texture instead of adding a second.
      case Step::Kind::GetTemporary: temporaries[step.source].Resize(int(step.size.x), int(step.size.y)); break;
      case Step::Kind::Blit: {
        RenderTexture* target = step.output ? &*step.output : &Texture(picture, step.target);
        if (target) Graphics::Blit(Texture(picture, step.source), *target, step.material ? &*step.material : nullptr);
        break;
      }
      case Step::Kind::SetVector:
        if (step.material) step.material->SetVector(step.property, step.value);
        break;
      case Step::Kind::ReleaseTemporary: temporaries.erase(step.source); break;
    }
  }
}

}  // namespace engine
