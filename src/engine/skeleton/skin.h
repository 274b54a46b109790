#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/math.h"

namespace engine {

class Material;

/// A rectangle of a texture that a slot can show.
struct RegionAttachment {
  std::string name;
  /// For a picture from elsewhere, a material whose main texture holds it. Empty for one in the skeleton's own atlas.
  std::shared_ptr<Material> material;
  /// The picture within the texture, from 0 to 1.
  Rect uv;
  /// The middle of the picture and its size, in the space of the slot's bone.
  Vector2 offset{0};
  Vector2 size{0};
  Color color;
};

using AttachmentPtr = std::shared_ptr<RegionAttachment>;

/// One look of a skeleton: what each slot shows when it is asked for an attachment by name.
class Skin {
 public:
  explicit Skin(std::string name);

  const std::string& Name() const { return name; }

  /// Null when the skin has no such entry.
  const AttachmentPtr& GetAttachment(int slotIndex, std::string_view key) const;
  /// Adds or replaces an entry.
  void SetAttachment(int slotIndex, std::string_view key, AttachmentPtr attachment);

 private:
  struct Entry {
    std::string key;
    AttachmentPtr attachment;
  };

  std::string name;
  std::vector<std::vector<Entry>> entriesBySlot;
};

}  // namespace engine
