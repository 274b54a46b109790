/*
 * Resolves shader properties by name. A number, vector or colour set on the material wins over the
 * default that the shader declares, and a property with neither reads as zero. Those defaults come
 * from whichever shader `GetShader` settles on, so a change of shader changes what unset
 * properties return.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

// Null means that the key was never set, which callers must tell apart from a stored zero. The
// pointer leads into the map, so it lasts only as long as the entry.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

}  // namespace

Material::Material(Handle<Shader> shader) : shader(shader) {}

Handle<Shader> Material::GetShader() const {
  if (shader) return shader;
  // Looked up on each call and not stored, so `shader` stays empty for a material that goes by
  // name.
  const Handle<Shader> named = Shader::Find(builtin);
  return named ? named : Shader::Default();
}

void Material::SetShader(Handle<Shader> value) {
  shader = value;
  // Otherwise setting an empty handle would bring back the named shader instead of the default
  // one.
  builtin.clear();
}

bool Material::HasProperty(const std::string& property) const {
  // The main texture counts as present even when the shader does not declare it.
  return property == kMainTexture || GetShader()->FindProperty(property);
}

float Material::GetFloat(const std::string& property) const {
  const float* value = Find(floats, property);
  return value ? *value : DefaultOf(property).x;
}

void Material::SetFloat(const std::string& property, float value) { floats[property] = value; }

Vector4 Material::GetVector(const std::string& property) const {
  // `vectors` goes before `colors`. `SetColor` writes to `vectors` as well, so a value set in code
  // hides one that was loaded as a colour.
  if (const Vector4* vector = Find(vectors, property)) return *vector;
  if (const Color* color = Find(colors, property)) return {color->r, color->g, color->b, color->a};
  return DefaultOf(property);
}

void Material::SetVector(const std::string& property, Vector4 value) { vectors[property] = value; }

Color Material::GetColor(const std::string& property) const {
  const Vector4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(const std::string& property, Color value) {
  SetVector(property, {value.r, value.g, value.b, value.a});
}

Handle<Texture> Material::GetTexture(const std::string& property) const {
  const Handle<Texture>* texture = Find(textures, property);
  // Unlike numbers, an unset texture does not fall back on the shader; it is null.
  return texture ? *texture : nullptr;
}

void Material::SetTexture(const std::string& property, Handle<Texture> value) { textures[property] = value; }

Vector4 Material::DefaultOf(const std::string& property) const {
  const Shader::Property* declared = GetShader()->FindProperty(property);
  return declared ? declared->defaultValue : Vector4(0);
}

}  // namespace engine
