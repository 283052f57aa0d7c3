/*
 * A material pairs a shader with named settings and hands both to the graphics context. Settings
 * live in one map of variants, filled by the setters or by Read from JSON, and the typed getters
 * look them up through Find. Bind walks the properties the shader declares and sends each setting
 * or a fallback, so settings the shader does not declare are kept but have no effect. ApplyBlend
 * sets the blending separately, from the shader's blend description and, where that names
 * properties, from the settings.
 */
#include "platform/engine/render/material.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "platform/engine/assets/asset_types.h"

namespace engine {
namespace {

// Colours are stored as vectors, so GetVector can read what SetColor wrote and the other way
// round.
constexpr Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }
constexpr Color ToColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

// A white pixel, so that an untextured graphic shows its colour.
Texture2D& White() {
  // Made on first use and never deleted, so no destructor touches the graphics context while the
  // program exits.
  static Texture2D* white = [] {
    auto* texture = new Texture2D(1, 1);
    texture->SetPixel(0, 0, kWhite);
    texture->name = "white";
    return texture;
  }();
  return *white;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) {
  SetShader(std::move(shader));
  // The name can be read even when null was passed, because SetShader has put the default shader
  // in its place.
  name = _shader->name;
}

// The copy has its own settings, so changing one material leaves the other alone, but both point
// to the same shader and textures. Copying a copy adds the suffix to the name again.
std::shared_ptr<Material> Material::CopyOf(const Material& source) {
  auto copy = std::make_shared<Material>(source._shader);
  copy->_settings = source._settings;
  copy->renderQueue = source.renderQueue;
  copy->name = source.name + " (Instance)";
  return copy;
}

// The kind of each JSON value decides how it is stored, without asking the shader: a number
// becomes a float, text a colour, an object with an `asset` path a texture, and a list of four a
// vector. Anything else throws, with the material and property named in the message.
std::shared_ptr<Material> Material::Read(const Value& json, const std::string& name) {
  if (!json.Is(Kind::Map)) throw TypeError(name + ": a material is a JSON object");
  const Map& fields = json.AsMap();
  const auto assetPath = [](const Value& value) -> const Value* {
    return value.Is(Kind::Map) ? value.AsMap().Find("asset") : nullptr;
  };
  std::shared_ptr<Shader> shader;
  if (const Value* named = fields.Find("shader")) {
    if (const Value* path = assetPath(*named); path && path->Is(Kind::Text)) {
      shader =
          ResolveAssetReference(path->AsString(), ClassOf<Shader>()).As<std::shared_ptr<Shader>>();
    } else if (named->Is(Kind::Text)) {
      shader = Shader::Find(named->AsString());
    }
    // A shader that is named but not found is an error. With no `shader` entry at all the pointer
    // stays null, and the constructor picks the default.
    if (!shader) throw Error(name + ": there is no shader " + named->ToString());
  }
  auto material = std::make_shared<Material>(shader);
  material->name = name;
  if (const Value* queue = fields.Find("renderQueue")) material->renderQueue = queue->As<int>();
  const Value* properties = fields.Find("properties");
  if (!properties) return material;
  if (!properties->Is(Kind::Map)) throw TypeError(name + ": 'properties' is a JSON object");
  for (const auto& [property, value] : properties->AsMap()) {
    const std::string where = std::string(name).append(": '").append(property).append("'");
    if (value.IsNumber()) {
      material->SetFloat(property, value.As<float>());
    } else if (value.Is(Kind::Text)) {
      const auto color = Color::Parse(value.AsString());
      if (!color) throw TypeError(where + " is no colour");
      material->SetColor(property, *color);
    } else if (const Value* path = assetPath(value); path && path->Is(Kind::Text)) {
      material->SetTexture(property, ResolveAssetReference(path->AsString(), ClassOf<Texture2D>())
                                         .As<std::shared_ptr<Texture2D>>());
    } else if (value.Is(Kind::List) && value.AsList().size() == 4) {
      const List& v = value.AsList();
      material->SetVector(property,
                          {v[0].As<float>(), v[1].As<float>(), v[2].As<float>(), v[3].As<float>()});
    } else {
      throw TypeError(where + " is a number, a colour, four numbers or a texture");
    }
  }
  return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  // The settings survive a change of shader, and those the new shader also declares apply at once.
  _shader = shader ? std::move(shader) : Shader::DefaultUI();
}

// Null means either that the property is unset or that it holds another type: after SetFloat on a
// name, GetVector on it returns zeros. The pointer leads into the map, so it must not be kept
// across a change of the settings.
template <class T>
const T* Material::Find(const std::string& property) const {
  const auto found = _settings.find(property);
  return found == _settings.end() ? nullptr : std::get_if<T>(&found->second);
}

float Material::GetFloat(const std::string& property) const {
  const float* value = Find<float>(property);
  return value ? *value : 0;
}

// Each setter replaces the whole entry, including its type, so the last one called for a name
// wins.
void Material::SetFloat(const std::string& property, float value) { _settings[property] = value; }

Vector4 Material::GetVector(const std::string& property) const {
  const Vector4* value = Find<Vector4>(property);
  return value ? *value : Vector4{};
}

void Material::SetVector(const std::string& property, Vector4 value) {
  _settings[property] = value;
}

Color Material::GetColor(const std::string& property) const {
  const Vector4* value = Find<Vector4>(property);
  // Unset colours read as white, which matches what Bind sends for them.
  return value ? ToColor(*value) : kWhite;
}

void Material::SetColor(const std::string& property, Color value) {
  _settings[property] = ToVector(value);
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
  const auto* value = Find<std::shared_ptr<Texture2D>>(property);
  return value ? *value : nullptr;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
  _settings[property] = std::move(texture);
}

Vector2 Material::GetTextureScale(const std::string& property) const {
  // Tiling shares one vector under the texture's name plus `_ST`: scale in x and y, offset in z
  // and w.
  const Vector4* st = Find<Vector4>(property + "_ST");
  return st ? Vector2{st->x, st->y} : Vector2{1, 1};
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
  // The other half is read first so that it survives the write. On an unset texture, scale (2, 2)
  // stores (2, 2, 0, 0), and a following offset (0.5, 0) stores (2, 2, 0.5, 0).
  const Vector2 offset = GetTextureOffset(property);
  _settings[property + "_ST"] = Vector4{scale.x, scale.y, offset.x, offset.y};
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  const Vector4* st = Find<Vector4>(property + "_ST");
  return st ? Vector2{st->z, st->w} : Vector2{};
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
  const Vector2 scale = GetTextureScale(property);
  _settings[property + "_ST"] = Vector4{scale.x, scale.y, offset.x, offset.y};
}

// False means the shader could not be used, and no texture or uniform has been set; the caller
// should then not draw.
bool Material::Bind(Texture2D* mainTexture) const {
  if (!_shader->Use()) return false;
  // Units are handed out in the order the shader lists its textures, even to one without a
  // location. No sampler uniform is set here, so the shader's samplers must already follow the
  // same order.
  int unit = 0;
  for (const auto& [property, kind] : _shader->Properties()) {
    const int location = _shader->Location(property);
    if (kind == Shader::PropertyKind::Texture) {
      // The given texture replaces only `_MainTex`. The raw pointer stays valid after the
      // temporary shared pointer is gone, because the settings still hold the texture.
      Texture2D* texture =
          property == "_MainTex" && mainTexture ? mainTexture : GetTexture(property).get();
      glActiveTexture(GL_TEXTURE0 + unit++);
      (texture && texture->Width() > 0 ? *texture : White()).Bind();
      continue;
    }
    // A negative location means the linked program has no such uniform. Matrices are not material
    // settings and are left to the code that draws.
    if (location < 0 || kind == Shader::PropertyKind::Matrix) continue;
    if (kind == Shader::PropertyKind::Float) {
      glUniform1f(location, GetFloat(property));
    } else if (const Vector4* value = Find<Vector4>(property)) {
      glUniform4f(location, value->x, value->y, value->z, value->w);
    } else {
      // Unset: white for colours, no change of tiling for `_ST`, zero otherwise.
      const Vector4 fallback = kind == Shader::PropertyKind::Color ? Vector4{1, 1, 1, 1}
                               : property.ends_with("_ST")         ? Vector4{1, 1, 0, 0}
                                                                   : Vector4{};
      glUniform4f(location, fallback.x, fallback.y, fallback.z, fallback.w);
    }
  }
  // Later code that binds a texture without choosing a unit expects to work on unit 0.
  glActiveTexture(GL_TEXTURE0);
  return true;
}

namespace {

// The mode is a position in the table: 5 gives GL_SRC_ALPHA and 10 gives GL_ONE_MINUS_SRC_ALPHA.
// Values outside it become GL_ONE rather than reading past the end.
GLenum BlendFactor(int mode) {
  static constexpr GLenum kFactors[] = {GL_ZERO,
                                        GL_ONE,
                                        GL_DST_COLOR,
                                        GL_SRC_COLOR,
                                        GL_ONE_MINUS_DST_COLOR,
                                        GL_SRC_ALPHA,
                                        GL_ONE_MINUS_SRC_COLOR,
                                        GL_DST_ALPHA,
                                        GL_ONE_MINUS_DST_ALPHA,
                                        GL_SRC_ALPHA_SATURATE,
                                        GL_ONE_MINUS_SRC_ALPHA};
  return mode >= 0 && mode < int(std::size(kFactors)) ? kFactors[mode] : GL_ONE;
}

// Works like BlendFactor, from 0 for adding to 4 for the maximum, with adding for values out of
// range.
GLenum BlendEquation(int op) {
  static constexpr GLenum kEquations[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT,
                                          GL_MIN, GL_MAX};
  return op >= 0 && op < int(std::size(kEquations)) ? kEquations[op] : GL_FUNC_ADD;
}

}  // namespace

int Material::GetInt(const std::string& property) const {
  // Whole numbers are stored as floats, so they are rounded: 4.9999 gives 5, where a plain cast
  // would give 4.
  return int(std::lround(GetFloat(property)));
}

void Material::ApplyBlend() const {
  glEnable(GL_BLEND);
  const auto& blend = _shader->Blend();
  if (!blend) {
    // Colour over what is there by its alpha; the alpha so that a target stays opaque under it.
    glBlendEquation(GL_FUNC_ADD);
    // With source alpha 0.5 over an opaque target, alpha becomes 0.5 × 1 + 1 × 0.5 = 1. Using the
    // source alpha as the factor there too would give 0.25 + 0.5 = 0.75 and make the target partly
    // transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return;
  }
  // A setting with a property name is looked up in this material at each call, so materials
  // sharing a shader can blend differently. If that property is unset it reads as 0, which selects
  // GL_ZERO as a factor and adding as the operation.
  const auto value = [this](const BlendSetting& setting) {
    return setting.property.empty() ? setting.value : GetInt(setting.property);
  };
  glBlendEquation(BlendEquation(value(blend->operation)));
  // Here the same factors apply to colour and alpha, unlike in the default above.
  glBlendFunc(BlendFactor(value(blend->source)), BlendFactor(value(blend->destination)));
}

}  // namespace engine
