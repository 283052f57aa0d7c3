#include "platform/engine/render/shader.h"

#include <GLES3/gl3.h>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/base/text/strings.h"
#include "platform/engine/render/gpu.h"
#include "platform/engine/render/ui_vertex_stage.h"

namespace engine {
namespace {

// One declaration per line, because ReadUniforms works line by line. This part goes first in the
// joined source, as GLSL needs names declared before their use.
constexpr const char* kDefaultUIUniforms = R"(
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _StencilClip;
)";

// With _StencilClip on, nearly transparent fragments are discarded so that they leave no mark in
// the stencil: an alpha of 1/255, about 0.0039, is dropped, and 2/255, about 0.0078, is kept.
constexpr const char* kDefaultUIStages = R"(
#ifdef VERTEX
void main() { UIVertex(); }
#endif
#ifdef FRAGMENT
in vec4 vColour;
in vec2 vUv;
out vec4 fragment;
void main() {
  fragment = texture(_MainTex, vUv) * vColour;
  if (_StencilClip > 0.5 && fragment.a < 0.004) discard;
}
#endif
)";

struct BuiltInShaders {
  std::map<std::string, std::shared_ptr<Shader>> byName;
};

// Only text, so it outlives every reset of the process's state, as the descriptions that add to it
// do; the shaders themselves are made on first use.
std::map<std::string, std::string>& BuiltInSources() {
  static std::map<std::string, std::string> sources{
      {"UI/Default", std::string(kDefaultUIUniforms) + kUIVertexStage + kDefaultUIStages}};
  return sources;
}

// The name matters only for vec4: `_Color` is a Color, `_MainTex_ST` a Vector. A type not listed
// here, such as int or vec2, counts as Float.
Shader::PropertyKind KindOf(std::string_view type, std::string_view name) {
  if (type == "sampler2D") return Shader::PropertyKind::Texture;
  if (type == "mat4") return Shader::PropertyKind::Matrix;
  if (type == "vec4") {
    return name.ends_with("Color") ? Shader::PropertyKind::Color : Shader::PropertyKind::Vector;
  }
  return Shader::PropertyKind::Float;
}

// "uniform [precision] type name;" lines; enough for the files we write, and it needs no context.
std::map<std::string, Shader::PropertyKind> ReadUniforms(const std::string& source) {
  std::map<std::string, Shader::PropertyKind> found;
  for (const std::string& line : Split(source, '\n')) {
    std::vector<std::string> words;
    for (const std::string& word : Split(Trim(line), ' ')) {
      if (!word.empty()) words.push_back(word);
    }
    if (words.size() < 3 || words[0] != "uniform") continue;
    // Removing the precision puts the type at index 1 and the name at 2: "uniform mediump
    // sampler2D _MainTex;" then reads like the form without it. The count is tested again since a
    // word has gone.
    if (words[1] == "lowp" || words[1] == "mediump" || words[1] == "highp")
      words.erase(words.begin() + 1);
    if (words.size() < 3) continue;
    // Cuts at the semicolon or array bracket, so "_Weights[4];" gives "_Weights".
    std::string name = words[2].substr(0, words[2].find_first_of(";["));
    found.emplace(name, KindOf(words[1], name));
  }
  return found;
}

// Gives the number of the enumerator whose name matches exactly, case included, or nothing, which
// leaves the error message to the caller.
template <class E>
std::optional<int> Named(const std::string& word,
                         std::initializer_list<std::pair<const char*, E>> names) {
  for (const auto& [name, value] : names) {
    if (word == name) return int(value);
  }
  return std::nullopt;
}

// A bracketed word such as "[_BlendOpValue]" becomes a property name with value 0; "One" becomes
// the number 1 with no property. An empty "[]" is too short for the first form, fails the lookup
// and throws.
BlendSetting ReadBlendWord(const std::string& word, bool operation, const std::string& shader) {
  if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
    return {0, word.substr(1, word.size() - 2)};
  }
  using M = BlendMode;
  using O = BlendOp;
  const std::optional<int> value =
      operation ? Named<O>(word, {{"Add", O::Add},
                                  {"Subtract", O::Subtract},
                                  {"ReverseSubtract", O::ReverseSubtract},
                                  {"Min", O::Min},
                                  {"Max", O::Max}})
                : Named<M>(word, {{"Zero", M::Zero},
                                  {"One", M::One},
                                  {"DstColor", M::DstColor},
                                  {"SrcColor", M::SrcColor},
                                  {"OneMinusDstColor", M::OneMinusDstColor},
                                  {"SrcAlpha", M::SrcAlpha},
                                  {"OneMinusSrcColor", M::OneMinusSrcColor},
                                  {"DstAlpha", M::DstAlpha},
                                  {"OneMinusDstAlpha", M::OneMinusDstAlpha},
                                  {"SrcAlphaSaturate", M::SrcAlphaSaturate},
                                  {"OneMinusSrcAlpha", M::OneMinusSrcAlpha}});
  if (!value) {
    throw Error("the shader '" + shader + "' has no blend " + (operation ? "operation" : "factor") +
                " '" + word + "'");
  }
  return {*value, {}};
}

// "#pragma blend SRC DST" and "#pragma blendop OP"; GLSL itself ignores pragmas it does not know.
std::optional<BlendState> ReadBlend(const std::string& source, const std::string& shader) {
  std::optional<BlendState> blend;
  for (const std::string& line : Split(source, '\n')) {
    std::vector<std::string> words;
    for (const std::string& word : Split(Trim(line), ' ')) {
      if (!word.empty()) words.push_back(word);
    }
    if (words.size() < 2 || words[0] != "#pragma") continue;
    if (words[1] == "blend" && words.size() == 4) {
      // The first blend line of either sort creates the state with its defaults, so a lone blendop
      // line keeps SrcAlpha and OneMinusSrcAlpha as factors. Later lines overwrite what earlier
      // ones set.
      if (!blend) blend.emplace();
      blend->source = ReadBlendWord(words[2], false, shader);
      blend->destination = ReadBlendWord(words[3], false, shader);
    } else if (words[1] == "blendop" && words.size() == 3) {
      if (!blend) blend.emplace();
      blend->operation = ReadBlendWord(words[2], true, shader);
    } else if (words[1] == "blend" || words[1] == "blendop") {
      throw Error("the shader '" + shader + "' has a blend line it cannot read: " + Trim(line));
    }
  }
  return blend;
}

// "#pragma queue N": where renderers that draw with it sort unless their material says.
int ReadQueue(const std::string& source, const std::string& shader) {
  int queue = Shader::kDefaultQueue;
  for (const std::string& line : Split(source, '\n')) {
    std::vector<std::string> words;
    for (const std::string& word : Split(Trim(line), ' ')) {
      if (!word.empty()) words.push_back(word);
    }
    if (words.size() < 2 || words[0] != "#pragma" || words[1] != "queue") continue;
    // A missing number or an extra word is treated like an unreadable number, and throws. With
    // several queue lines the last one holds.
    const auto number =
        words.size() == 3 ? ParseNumber<int32_t>(words[2]) : std::optional<int32_t>();
    if (!number) {
      throw Error("the shader '" + shader + "' has a queue line it cannot read: " + Trim(line));
    }
    queue = int(*number);
  }
  return queue;
}

// Prefixes the shared source with the define that selects its stage; the version line must open
// the text, so the source cannot carry its own. The shader is returned even when compiling failed,
// with `error` filled, and the caller deletes it in both cases.
unsigned Compile(GLenum stage, const std::string& source, std::string& error) {
  const std::string text = std::string("#version 300 es\nprecision highp float;\n#define ") +
                           (stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT") + "\n" + source;
  const char* pointer = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = Trim(log);
  }
  return shader;
}

}  // namespace

// The uniforms are read from the member _source, which is declared before _properties and so
// already holds the moved text. A malformed blend or queue line throws from here, before any
// graphics call.
Shader::Shader(std::string name, std::string source)
    : _source(std::move(source)), _properties(ReadUniforms(_source)) {
  this->name = std::move(name);
  _blend = ReadBlend(_source, this->name);
  _queue = ReadQueue(_source, this->name);
}

Shader::~Shader() { OnUnload(); }

// The first successful Find fixes the object: sources added later under that name do not reach it.
// An unknown name gives null and is not remembered, so it can still be added.
std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  auto& shaders = Global<BuiltInShaders>().byName;
  if (const auto made = shaders.find(name); made != shaders.end()) return made->second;
  const auto& sources = BuiltInSources();
  const auto source = sources.find(name);
  if (source == sources.end()) return nullptr;
  return shaders[name] = std::make_shared<Shader>(name, source->second);
}

void Shader::AddBuiltIn(const std::string& name, std::string source) {
  BuiltInSources()[name] = std::move(source);
}

std::shared_ptr<Shader> Shader::DefaultUI() { return Find("UI/Default"); }

unsigned Shader::Use() {
  // A program of an earlier generation is forgotten rather than deleted, since its number has no
  // meaning in the current one.
  if (_program && _generation != gpu::Generation()) _program = 0, _failed = false;
  if (!_program && !_failed) {
    std::string error;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, _source, error);
    // The fragment stage is skipped once the vertex stage has reported an error, so the log holds
    // the first failure.
    const GLuint fragment = error.empty() ? Compile(GL_FRAGMENT_SHADER, _source, error) : 0;
    GLuint program = 0;
    if (error.empty()) {
      program = glCreateProgram();
      glAttachShader(program, vertex);
      glAttachShader(program, fragment);
      glLinkProgram(program);
      GLint ok = 0;
      glGetProgramiv(program, GL_LINK_STATUS, &ok);
      if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = Trim(log);
        glDeleteProgram(program);
        program = 0;
      }
    }
    // A linked program keeps its attached shaders alive; they go when it is deleted.
    glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    // Remembering the failure keeps later calls from compiling and logging again on every draw.
    _failed = !program;
    if (_failed) Log::Error("the shader '" + name + "' does not build: " + error);
    _program = program;
    _generation = gpu::Generation();
    _locations.clear();
    if (program) {
      // glUniform1i writes to the program in use, so this one must be current before the samplers
      // get their units.
      glUseProgram(program);
      int unit = 0;
      for (const auto& [property, kind] : _properties) {
        const int location = glGetUniformLocation(program, property.c_str());
        _locations[property] = location;
        // Every texture takes a unit, used or not, as Material::Bind counts them.
        if (kind != PropertyKind::Texture) continue;
        if (location >= 0) glUniform1i(location, unit);
        // Units follow the map's name order: with `_BumpTex` unused by the program and `_MainTex`
        // used, `_MainTex` still gets unit 1.
        ++unit;
      }
    }
  }
  if (_program) glUseProgram(_program);
  return _program;
}

// Gives -1 both for an unknown name and for a uniform the linker dropped; OpenGL ignores values
// set at -1. Locations exist only after Use has built the program.
int Shader::Location(const std::string& uniform) const {
  const auto found = _locations.find(uniform);
  return found == _locations.end() ? -1 : found->second;
}

void Shader::OnUnload() {
  // Deletes only within the generation that linked it; the zero below makes a later Use build
  // again.
  if (_program && _generation == gpu::Generation()) glDeleteProgram(_program);
  _program = 0;
}

}  // namespace engine
