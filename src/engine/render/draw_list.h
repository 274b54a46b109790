#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Drawable;

/// What triangles are painted with. Neighbours in a draw list that share a brush share a draw call.
struct Brush {
  /// Null for the material's main texture, or plain white when that is missing too.
  const Texture* texture = nullptr;
  /// Null for the default shader.
  const Material* material = nullptr;
  /// Anything but `Normal` overrides the shader's blend mode.
  BlendMode blend = BlendMode::Normal;

  bool operator==(const Brush&) const = default;
};

/// The world-space triangles of one camera's picture, back to front. It is filled, drawn and cleared within one frame,
/// which is why it may point at textures and materials.
class UNREFLECTED DrawList {
 public:
  /// Two opposite corners of an upright rectangle in the world.
  struct Clip {
    Vector3 min{0};
    Vector3 max{0};

    bool operator==(const Clip&) const = default;
  };

  /// Masks nest: each pixel counts the masks that cover it, and a batch touches only pixels that count `maskDepth`.
  enum class Purpose { Paint, RaiseMask, LowerMask };

  struct State {
    Brush brush;
    std::optional<Clip> clip;
    Purpose purpose = Purpose::Paint;
    int maskDepth = 0;

    bool operator==(const State&) const = default;
  };

  /// One draw call.
  struct Batch {
    State state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// What appended it, or the first of those whose neighbouring triangles share it.
    const Drawable* drawer = nullptr;
  };

  void Clear();
  /// The batches begun from now on are the drawable's, so that the device knows which pictures each one draws.
  void SetDrawer(const Drawable* drawable) { drawer = drawable; }

  /// Appends a mesh that is already in world space.
  void Add(const Brush& brush, const Mesh& mesh);
  /// Appends a mesh, placed by `toWorld` and with its vertex colours multiplied by `tint`.
  void Add(const Brush& brush, const Mesh& mesh, const Matrix4& toWorld, Color tint = Color::kWhite);
  void AddRect(const Brush& brush, const Rect& area, const Rect& uv, const Matrix4& toWorld,
               Color color = Color::kWhite);

  /// Until `PopClip`, draws only inside the rectangle between two world corners, and inside any enclosing clip.
  void PushClip(Vector3 corner, Vector3 oppositeCorner);
  void PopClip();

  /// Until `PopMask`, draws only where `shape` is at least half opaque, and inside any enclosing mask. The shape
  /// itself is not shown.
  void PushMask(const Brush& brush, const Mesh& shape, const Matrix4& toWorld = Matrix4(1));
  void PopMask();

  const Mesh& Geometry() const { return geometry; }
  std::span<const Batch> Batches() const { return batches; }

 private:
  State StateFor(const Brush& brush, Purpose purpose) const;
  /// Copies the mesh, and returns its vertices for the caller to adjust.
  std::span<Vertex> Append(const Mesh& mesh);
  /// Gives the indices from `firstIndex` on to the last batch when it has that state, else to a new one.
  void Commit(const State& state, std::uint32_t firstIndex);

  Mesh geometry;
  std::vector<Batch> batches;
  std::vector<Clip> clips;
  /// The batches that raised the open masks.
  std::vector<Batch> masks;
  const Drawable* drawer = nullptr;
};

}  // namespace engine
