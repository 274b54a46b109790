// Views that stand for the image on their object. They load nothing, and release nothing that they are given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/view/cb_view.h"

namespace engine {
class Image;
class Material;
class RawImage;
class Sprite;
class Texture;
}  // namespace engine

namespace vorda {

class CBBridgeTextue : public CBView {
 public:
  explicit CBBridgeTextue(std::string controlName = "", bool isAuto = true);
  ~CBBridgeTextue() override;

  Handle<engine::Image> Textue() const { return _textue; }

  Handle<engine::Sprite> GetSprite() const;
  void SetSprite(Handle<engine::Sprite> value);
  /// The sprite's texture. Setting one shows a new sprite of the whole of it; setting none is ignored.
  Handle<engine::Texture> MainTexture() const;
  void SetMainTexture(Handle<engine::Texture> texture);
  /// The sprite as any object. Setting something else clears it.
  Handle<engine::Object> MainMovie() const;
  void SetMainMovie(Handle<engine::Object> value);
  /// Shows the sprite that the template gave it, if it gave one.
  void ResumeDefualtTexture();

  Handle<engine::Material> GetMaterial() const;
  void SetMaterial(Handle<engine::Material> value);
  Color GetColor() const;
  void SetColor(Color value);
  void SetFillAmount(float amount);

  /// What a layout would give the image.
  float Width() const;
  float Height() const;
  /// Its weight when a row or column shares out spare room, as the layout has it.
  float FlexibleWidth() const;
  float FlexibleHeight() const;
  /// Never makes it narrower.
  void SetWidth(float width);
  /// Gives it the height at which its sprite keeps its shape.
  void FixHeightByWidth();
  /// Gives it the size of the whole texture that its sprite lies on.
  void UpdateStretch();

 protected:
  void OnReady() override;
  void OnDispose() override;

 private:
  Handle<engine::Image> _textue;
  Handle<engine::Sprite> _defualtSprite;
  UNREFLECTED std::vector<Owned<engine::Sprite>> madeSprites;
};

/// Looks the image up at each use, so it need not be ready.
class CBSpriteBridge : public CBView {
 public:
  explicit CBSpriteBridge(std::string controlName = "", bool isAuto = true);

  float FillAmount() const;
  void SetFillAmount(float amount);
  Color GetColor() const;
  void SetColor(Color value);

  // Kept for the owner; they change nothing on the screen.
  int Width() const { return _width; }
  void SetWidth(int value) { _width = value; }
  int Height() const { return _height; }
  void SetHeight(int value) { _height = value; }
  /// None until it is given.
  const std::optional<std::string>& SpriteName() const { return _spriteName; }
  void SetSpriteName(std::optional<std::string> value) { _spriteName = std::move(value); }

 private:
  int _width = 0;
  int _height = 0;
  std::optional<std::string> _spriteName;
};

class CBBridgeRawTexture : public CBView {
 public:
  explicit CBBridgeRawTexture(std::string controlName = "", bool isAuto = true);

  Handle<engine::Material> GetMaterial() const;
  void SetMaterial(Handle<engine::Material> value);
  Color GetColor() const;
  void SetColor(Color value);

 protected:
  void OnReady() override;
  void OnDispose() override;

 private:
  Handle<engine::RawImage> _textue;
};

/// A raw image whose material is animated, as for an eye that opens on a scene.
class CBSceneEyeTexture : public CBBridgeRawTexture {
 public:
  explicit CBSceneEyeTexture(std::string controlName = "", bool isAuto = true);

  /// Both give the property's value, or 0 without a material.
  float GetFloat(const std::string& key) const;
  float SetFloat(const std::string& key, float value);

 protected:
  // Its own, though it only runs the base's: a hot-fix may replace it for this bridge alone.
  void OnReady() override;
};

}  // namespace vorda
