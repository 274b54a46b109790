/*
 * Checks that a Material takes its properties from its Shader's source or from JSON data, and that
 * a renderer's own copy is cut off from the shared one.
 */
#include "engine/render/material.h"

#include "engine/io/json.h"
#include "engine/object/serializer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

TEST(Material, TakesItsPropertiesAndDefaultsFromTheShader) {
  // The uniform named inside the trailing comment must not become a property, which HasProperty
  // checks below.
  Shader shader("glow", R"(
#pragma blend Additive
uniform vec4 _Rim = vec4(1.0, -0.5, 0.0, 1.0);  // uniform float _InAComment;
uniform float _Power = 2.5;
)");
  const Material material(&shader);

  EXPECT_EQ(shader.Blend(), BlendMode::Additive);
  EXPECT_EQ(material.GetVector("_Rim"), Vector4(1, -0.5f, 0, 1));
  EXPECT_EQ(material.GetFloat("_Power"), 2.5f);
  EXPECT_FALSE(material.HasProperty("_InAComment"));
}

TEST(Material, LoadsFromData) {
  const Owned<Asset> asset = LoadDataAsset("mask", Json::Parse(R"(
      {"type": "Material", "builtin": "SoftMask", "floats": {"_RangeX": 0.5}, "colors": {"_Color": "#f00"}})"));
  auto& material = dynamic_cast<Material&>(*asset);

  EXPECT_EQ(material.GetShader(), Shader::Find("SoftMask"));
  EXPECT_EQ(material.GetFloat("_RangeX"), 0.5f);
  EXPECT_EQ(material.GetColor(), Color(1, 0, 0, 1));
  material.SetColor("_Color", Color::kBlack);
  EXPECT_EQ(material.GetColor(), Color::kBlack);
}

TEST(Material, ARenderersOwnCopyLeavesTheSharedOneAlone) {
  Material shared;
  shared.SetFloat("_Power", 1);
  const Handle<Renderer> renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  renderer->SetSharedMaterial(&shared);

  // The copy starts with the shared material's 1 and ends at 1 + 1 = 2. From then on
  // SharedMaterial hands out that copy and no longer the Material set above, which keeps its 1.
  renderer->OwnMaterial()->SetFloat("_Power", renderer->OwnMaterial()->GetFloat("_Power") + 1);
  EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_Power"), 2);
  EXPECT_EQ(shared.GetFloat("_Power"), 1);
}

}  // namespace
}  // namespace engine
