#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {

class Camera;

/// Drawing steps that run on a camera's picture once it has drawn everything: copies and passes through materials,
/// between temporary textures that the list gets and frees itself, and values that it sets on materials between the
/// passes. Temporary textures are named; the camera's picture has the name `kPicture`.
class CommandList : public Object {
 public:
  static constexpr char kPicture[] = "";

  struct Step {
    enum class Kind { GetTemporary, Blit, SetVector, ReleaseTemporary };
    Kind kind;
    /// Of the temporary texture that is got, freed or read.
    std::string source;
    /// Of the temporary texture drawn into; empty when `output` is.
    std::string target;
    Handle<RenderTexture> output;
    /// The pass's material, or the one a vector is set on.
    Handle<Material> material;
    Vector2 size{0};
    std::string property;
    Vector4 value{0};
  };

  explicit CommandList(std::string name) : name(std::move(name)) {}

  void GetTemporary(const std::string& texture, int width, int height);
  /// Draws `source` over the whole of `target`, through the material when there is one.
  void Blit(const std::string& source, const std::string& target, Handle<Material> material = nullptr);
  void Blit(const std::string& source, Handle<RenderTexture> target, Handle<Material> material = nullptr);
  void SetVector(Handle<Material> material, const std::string& property, Vector4 value);
  void ReleaseTemporary(const std::string& texture);

  /// Runs after everything the camera draws, each time, until it is detached.
  void AttachTo(Camera& camera);
  void DetachFrom(Camera& camera);

  /// Runs the steps on that picture.
  void Execute(RenderTexture& picture);

  const std::string& Name() const { return name; }
  const std::vector<Step>& Steps() const { return steps; }

 private:
  RenderTexture& Texture(RenderTexture& picture, const std::string& texture);

  std::string name;
  std::vector<Step> steps;
  std::map<std::string, RenderTexture> temporaries;
};

}  // namespace engine
