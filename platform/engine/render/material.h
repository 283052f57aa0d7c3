// A shader with the values of its properties. Renderers share one unless they ask for their own
// copy. A property may be set whether or not the shader has it; HasProperty asks the shader.
#pragma once

#include <map>
#include <variant>

#include "platform/base/data/vectors.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture.h"

namespace engine {

class Material : public Asset {
 public:
  explicit Material(std::shared_ptr<Shader> shader = nullptr);
  // A copy with the same shader and values, named "<name> (Instance)".
  static std::shared_ptr<Material> CopyOf(const Material& source);
  // From JSON: {"shader": "UI/Default" or {"asset": "FX/Glow.shader"}, "renderQueue": 3000,
  // "properties": {"_Color": "#ff000080", "_Glow": 2, "_Offset": [0, 1, 0, 0],
  // "_MainTex": {"asset": "UI/Icon.png"}}}. A fault throws an error that names `name`.
  static std::shared_ptr<Material> Read(const Value& json, const std::string& name);

  const std::shared_ptr<Shader>& GetShader() const { return _shader; }
  void SetShader(std::shared_ptr<Shader> shader);  // null is the default UI shader
  bool HasProperty(const std::string& property) const { return _shader->HasProperty(property); }

  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  // Whole numbers, kept as floats, as a shader reads them.
  int GetInt(const std::string& property) const;
  void SetInt(const std::string& property, int value) { SetFloat(property, float(value)); }
  Vector4 GetVector(const std::string& property) const;
  void SetVector(const std::string& property, Vector4 value);
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color value);
  std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture);
  // Tiling and offset of a texture: uv' = uv * scale + offset.
  Vector2 GetTextureScale(const std::string& property) const;
  void SetTextureScale(const std::string& property, Vector2 scale);
  Vector2 GetTextureOffset(const std::string& property) const;
  void SetTextureOffset(const std::string& property, Vector2 offset);

  // "_Color" and "_MainTex".
  Color GetMainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }
  std::shared_ptr<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) {
    SetTexture("_MainTex", std::move(texture));
  }

  // Renderers draw in the order of their first material's queue, the lowest first. A negative
  // one leaves the queue to the shader.
  int renderQueue = 3000;
  int RenderQueue() const { return renderQueue >= 0 ? renderQueue : _shader->RenderQueue(); }

  // For the renderer: the program in use with every property set; `mainTexture`, when given,
  // stands for "_MainTex". False when the shader does not build.
  bool Bind(Texture2D* mainTexture) const;
  // For the renderer: its shader's blending, with the values of the properties it names.
  void ApplyBlend() const;

  static void Describe(Registry& types);

 private:
  using Setting = std::variant<float, Vector4, std::shared_ptr<Texture2D>>;

  template <class T>
  const T* Find(const std::string& property) const;

  std::shared_ptr<Shader> _shader;
  std::map<std::string, Setting> _settings;
};

}  // namespace engine
