/*
 * Passes sprite, material, colour and size calls on to the image component of a view's object.
 * CBBridgeTextue and CBBridgeRawTexture fetch the component in OnReady and work on that handle,
 * while CBSpriteBridge fetches it on each call. In CBBridgeTextue a texture, an object or the
 * remembered template sprite all reach the screen through SetSprite.
 */
#include "ui/framework/bridges/image_bridges.h"

#include "core/visuals/rects.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/layout/layout.h"

namespace vorda {

using engine::Image;
using engine::Texture;

CBBridgeTextue::CBBridgeTextue(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

// Defined here, where Sprite is a complete type: the header only declares it, and the destructor
// has to destroy the sprites in madeSprites.
CBBridgeTextue::~CBBridgeTextue() = default;

Handle<Sprite> CBBridgeTextue::GetSprite() const { return _textue->GetSprite(); }

void CBBridgeTextue::SetSprite(Handle<Sprite> value) { _textue->SetSprite(value); }

Handle<Texture> CBBridgeTextue::MainTexture() const { return GetSprite() ? GetSprite()->texture : nullptr; }

void CBBridgeTextue::SetMainTexture(Handle<Texture> texture) {
  if (!texture) return;
  // The image gets a handle, and madeSprites keeps the ownership. Each call adds one sprite, which
  // lives as long as the view, so a handle to an earlier one stays good until then.
  const Handle<Sprite> whole = madeSprites.emplace_back(MakeOwned<Sprite>(texture));
  whole->pivot = Vector2(0);
  SetSprite(whole);
}

Handle<engine::Object> CBBridgeTextue::MainMovie() const { return GetSprite(); }

void CBBridgeTextue::SetMainMovie(Handle<engine::Object> value) { SetSprite(value.As<Sprite>()); }

void CBBridgeTextue::ResumeDefualtTexture() {
  if (_textue && _defualtSprite) SetSprite(_defualtSprite);
}

Handle<Material> CBBridgeTextue::GetMaterial() const { return _textue->GetMaterial(); }

void CBBridgeTextue::SetMaterial(Handle<Material> value) { _textue->SetMaterial(value); }

Color CBBridgeTextue::GetColor() const { return _textue->GetColor(); }

void CBBridgeTextue::SetColor(Color value) { _textue->SetColor(value); }

void CBBridgeTextue::SetFillAmount(float amount) {
  // Checks for the image, unlike SetColor, so a call made before OnReady has found one is dropped.
  if (_textue) _textue->SetFillAmount(amount);
}

float CBBridgeTextue::Width() const { return _textue->PreferredSize(engine::kHorizontal); }

float CBBridgeTextue::Height() const { return _textue->PreferredSize(engine::kVertical); }

float CBBridgeTextue::FlexibleWidth() const {
  // Goes through the layout code with the image's rect, unlike Width, which asks the image itself.
  return engine::Layout::FlexibleSize(_textue->GetRectTransform(), engine::kHorizontal);
}

float CBBridgeTextue::FlexibleHeight() const {
  return engine::Layout::FlexibleSize(_textue->GetRectTransform(), engine::kVertical);
}

void CBBridgeTextue::SetWidth(float width) { ExtentionNorra::GrowToWidth(_textue->GetRectTransform(), width); }

void CBBridgeTextue::FixHeightByWidth() {
  if (!_textue || !GetSprite()) return;
  const Vector2 shape = GetSprite()->size;
  const float width = GetRectTransform()->Size().x;
  // The height follows from the sprite's proportions: a 200 by 100 sprite at width 300 gives 100 /
  // (200 / 300) = 150.
  GetRectTransform()->SetSizeDelta({width, shape.y / (shape.x / width)});
}

void CBBridgeTextue::UpdateStretch() { GetRectTransform()->SetSizeDelta(MainTexture()->Size()); }

void CBBridgeTextue::OnReady() {
  _textue = Source()->GetComponent<Image>();
  // Remembers the sprite that the image has at this moment, so later SetSprite calls do not alter
  // what ResumeDefualtTexture brings back.
  if (_textue) _defualtSprite = _textue->GetSprite();
}

void CBBridgeTextue::OnDispose() {
  if (!_textue || !_textue->GetMaterial()) return;
  // The material may be shared with other images: what it showed is let go for all of them.
  _textue->GetMaterial()->SetTexture(engine::Material::kMainTexture, nullptr);
  _textue = nullptr;
}

CBSpriteBridge::CBSpriteBridge(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

float CBSpriteBridge::FillAmount() const { return Source()->GetComponent<Image>()->FillAmount(); }

void CBSpriteBridge::SetFillAmount(float amount) { Source()->GetComponent<Image>()->SetFillAmount(amount); }

Color CBSpriteBridge::GetColor() const { return Source()->GetComponent<Image>()->GetColor(); }

void CBSpriteBridge::SetColor(Color value) { Source()->GetComponent<Image>()->SetColor(value); }

CBBridgeRawTexture::CBBridgeRawTexture(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

Handle<Material> CBBridgeRawTexture::GetMaterial() const { return _textue->GetMaterial(); }

void CBBridgeRawTexture::SetMaterial(Handle<Material> value) { _textue->SetMaterial(value); }

Color CBBridgeRawTexture::GetColor() const { return _textue->GetColor(); }

void CBBridgeRawTexture::SetColor(Color value) { _textue->SetColor(value); }

void CBBridgeRawTexture::OnReady() { _textue = Source()->GetComponent<engine::RawImage>(); }

void CBBridgeRawTexture::OnDispose() {
  if (!_textue || !_textue->GetMaterial()) return;
  // The texture is taken off the material, not off this image, so other users of the same material
  // lose it too.
  _textue->GetMaterial()->SetTexture(engine::Material::kMainTexture, nullptr);
  _textue = nullptr;
}

CBSceneEyeTexture::CBSceneEyeTexture(std::string controlName, bool isAuto)
    : CBBridgeRawTexture(std::move(controlName), isAuto) {}

void CBSceneEyeTexture::OnReady() { CBBridgeRawTexture::OnReady(); }

float CBSceneEyeTexture::GetFloat(const std::string& key) const {
  return GetMaterial() ? GetMaterial()->GetFloat(key) : 0;
}

float CBSceneEyeTexture::SetFloat(const std::string& key, float value) {
  if (GetMaterial()) GetMaterial()->SetFloat(key, value);
  // Reads the property back instead of returning the argument, so the caller gets what the
  // material now holds. Without a material the write is dropped.
  return GetFloat(key);
}

}  // namespace vorda
