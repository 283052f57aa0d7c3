/*
 * Makes the rendering types known to the type registry under names such as "Engine.Material", so
 * that scripts can use them. DescribeRender runs the Describe functions in turn; they register
 * classes with their fields, properties and methods, along with the enums and records that go with
 * them. Types that are read from files also get a loader through AddAssetType, which takes a
 * class, its extensions and a function from the file to a shared object. Lambdas stand in where a
 * C++ member does not fit what scripts are offered, as with a fixed property name or a matrix they
 * cannot give.
 */
#include "platform/base/data/json.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/command_buffer.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sorting_group.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/vertex.h"
#include "platform/engine/render/window.h"

namespace engine {

void Texture2D::Describe(Registry& types) {
  using T = Texture2D;
  // All four parameters have defaults: a call without arguments gives opaque black, and one with
  // 10, 20, 30 leaves alpha at 255.
  types.Record<Color32>("Engine.Color32")
      .Constructor<uint8_t, uint8_t, uint8_t, uint8_t>({0, 0, 0, 255})
      .Names("r, g, b, a")
      .Field("r", &Color32::r)
      .Field("g", &Color32::g)
      .Field("b", &Color32::b)
      .Field("a", &Color32::a);
  // The same struct that Mesh::Upload packs a mesh's lists into.
  types.Record<UIVertex>("Engine.UIVertex")
      .Doc("One corner of what a text or another graphic draws.")
      .Constructor()
      .Field("position", &UIVertex::position)
      .Field("color", &UIVertex::color)
      .Field("uv0", &UIVertex::uv0)
      .Field("uv1", &UIVertex::uv1)
      .Field("normal", &UIVertex::normal)
      .Field("tangent", &UIVertex::tangent);
  // Registered ahead of the texture, whose wrapMode field has this type.
  types.Enum<WrapMode>("Engine.WrapMode",
                       {{"Repeat", WrapMode::Repeat}, {"Clamp", WrapMode::Clamp}});
  types.Class<T, Asset>("Engine.Texture2D");
  // Leaves the class just registered without a construct function, so a script goes through New,
  // which needs a width and a height. The other classes here that clear it keep the same order:
  // Class, this line, then Extend for the members.
  ClassOf<T>().construct = nullptr;
  // Width and height have a getter alone; a script changes the size with Resize. EncodeToJPG
  // called without a quality uses 75.
  types.Extend<T>()
      .Static("New", [](int width, int height) { return std::make_shared<T>(width, height); })
      .Names("width, height")
      .Property("width", &T::Width)
      .Property("height", &T::Height)
      .Field("wrapMode", &T::wrapMode)
      .Field("bilinear", &T::bilinear)
      .Method("Resize", &T::Resize)
      .Names("width, height")
      .Method("GetPixel", &T::GetPixel)
      .Names("x, y")
      .Method("GetPixelBilinear", &T::GetPixelBilinear)
      .Names("u, v")
      .Method("SetPixel", &T::SetPixel)
      .Names("x, y, color")
      .Method("GetPixels32", &T::GetPixels32)
      .Method("SetPixels32", &T::SetPixels32)
      .Names("pixels")
      .Method("Apply", &T::Apply)
      .Method("LoadImage", [](T& self, const Bytes& bytes) { return self.LoadImage(bytes); })
      .Names("bytes")
      .Method("EncodeToPNG", &T::EncodeToPNG)
      .Method("EncodeToJPG", &T::EncodeToJPG, {75})
      .Names("quality")
      .Method("ReadPixels", &T::ReadPixels)
      .Names("source, x, y");
  // The class is part of the entry, not just the extensions: Sprite adds a loader for the same
  // three, so the type asked for decides whether a picture becomes a texture or a sprite.
  AddAssetType(ClassOf<T>(), {".png", ".jpg", ".jpeg"},
               [](const AssetFile& file) -> Value { return T::Decode(file.bytes, file.name); });
}

void RenderTexture::Describe(Registry& types) {
  using T = RenderTexture;
  types.Class<T, Texture2D>("Engine.RenderTexture");
  ClassOf<T>().construct = nullptr;
  // Texture2D binds ReadPixels with a source, x and y. Here the same name takes no arguments, and
  // the lambda picks the C++ call without them.
  types.Extend<T>()
      .Static("New", [](int width, int height) { return std::make_shared<T>(width, height); })
      .Names("width, height")
      .StaticProperty("active", &T::Active, &T::SetActive)
      .Method("ReadPixels", [](T& self) { return self.ReadPixels(); });
}

void Shader::Describe(Registry& types) {
  // Each pair carries its own value, so the order of the list has no meaning, but a mode added to
  // the C++ enum stays unknown to scripts until it is added here too.
  types.Enum<BlendMode>("Engine.BlendMode", {{"Zero", BlendMode::Zero},
                                             {"One", BlendMode::One},
                                             {"DstColor", BlendMode::DstColor},
                                             {"SrcColor", BlendMode::SrcColor},
                                             {"OneMinusDstColor", BlendMode::OneMinusDstColor},
                                             {"SrcAlpha", BlendMode::SrcAlpha},
                                             {"OneMinusSrcColor", BlendMode::OneMinusSrcColor},
                                             {"DstAlpha", BlendMode::DstAlpha},
                                             {"OneMinusDstAlpha", BlendMode::OneMinusDstAlpha},
                                             {"SrcAlphaSaturate", BlendMode::SrcAlphaSaturate},
                                             {"OneMinusSrcAlpha", BlendMode::OneMinusSrcAlpha}});
  types.Enum<BlendOp>("Engine.BlendOp", {{"Add", BlendOp::Add},
                                         {"Subtract", BlendOp::Subtract},
                                         {"ReverseSubtract", BlendOp::ReverseSubtract},
                                         {"Min", BlendOp::Min},
                                         {"Max", BlendOp::Max}});
  types.Class<Shader, Asset>("Engine.Shader");
  // There is no New for shaders: a script gets one from Find by its name or loads it as an asset.
  ClassOf<Shader>().construct = nullptr;
  types.Extend<Shader>()
      .Static("Find", &Shader::Find)
      .Names("name")
      .Method("HasProperty", &Shader::HasProperty)
      .Names("property");
  // The bytes go to the shader as they are, and the stem of the file name becomes its name.
  AddAssetType(ClassOf<Shader>(), {".shader"}, [](const AssetFile& file) -> Value {
    return std::make_shared<Shader>(std::string(StemOf(file.name)), file.bytes);
  });
}

void Material::Describe(Registry& types) {
  using T = Material;
  types.Class<T, Asset>("Engine.Material");
  ClassOf<T>().construct = nullptr;
  // The mainTextureScale and mainTextureOffset properties are the general methods with the name
  // fixed to "_MainTex", so they read and write the same values as GetTextureScale("_MainTex") and
  // its companions. The renderQueue field is the raw number: a material that leaves its queue to
  // the shader reads as the negative value it was given, not as the shader's queue.
  types.Extend<T>()
      .Static("New",
              [](const Value& from) -> std::shared_ptr<T> {
                // One parameter serves two uses, so the material is tried first: New(material)
                // copies it with its values, and anything else has to convert to a shader. New()
                // passes null, which is also the constructor's own default.
                if (auto* material = from.ObjectIf<T>()) return T::CopyOf(*material);
                return std::make_shared<T>(from.As<std::shared_ptr<Shader>>());
              },
              {nullptr})
      .Names("from")
      .Property("shader", &T::GetShader, &T::SetShader)
      .Property("color", &T::GetMainColor, &T::SetMainColor)
      .Property("mainTexture", &T::MainTexture, &T::SetMainTexture)
      .Property(
          "mainTextureScale", [](const T& self) { return self.GetTextureScale("_MainTex"); },
          [](T& self, Vector2 scale) { self.SetTextureScale("_MainTex", scale); })
      .Property(
          "mainTextureOffset", [](const T& self) { return self.GetTextureOffset("_MainTex"); },
          [](T& self, Vector2 offset) { self.SetTextureOffset("_MainTex", offset); })
      .Field("renderQueue", &T::renderQueue)
      .Method("HasProperty", &T::HasProperty)
      .Names("property")
      .Method("GetFloat", &T::GetFloat)
      .Names("property")
      .Method("SetFloat", &T::SetFloat)
      .Names("property, value")
      .Method("GetInt", &T::GetInt)
      .Names("property")
      .Method("SetInt", &T::SetInt)
      .Names("property, value")
      .Method("GetVector", &T::GetVector)
      .Names("property")
      .Method("SetVector", &T::SetVector)
      .Names("property, value")
      .Method("GetColor", &T::GetColor)
      .Names("property")
      .Method("SetColor", &T::SetColor)
      .Names("property, value")
      .Method("GetTexture", &T::GetTexture)
      .Names("property")
      .Method("SetTexture", &T::SetTexture)
      .Names("property, texture")
      .Method("GetTextureScale", &T::GetTextureScale)
      .Names("property")
      .Method("SetTextureScale", &T::SetTextureScale)
      .Names("property, scale")
      .Method("GetTextureOffset", &T::GetTextureOffset)
      .Names("property")
      .Method("SetTextureOffset", &T::SetTextureOffset)
      .Names("property, offset");
  // The stem serves as the name that Read puts into its errors. Bad JSON fails in ParseJson,
  // before Read has begun.
  AddAssetType(ClassOf<T>(), {".material"}, [](const AssetFile& file) -> Value {
    return T::Read(ParseJson(file.bytes), std::string(StemOf(file.name)));
  });
}

void Mesh::Describe(Registry& types) {
  // Keeps its construct function, unlike the textures and sprites, and has no loader, so scripts
  // build meshes themselves. The lists are bound as bare fields: writing one does not raise the
  // version, so a script has to call MarkChanged after editing a mesh that was already drawn. The
  // first upload needs no call, as a new mesh starts at version 1 with 0 uploaded, and Clear marks
  // the change itself.
  types.Class<Mesh, Asset>("Engine.Mesh")
      .Static("New", [] { return std::make_shared<Mesh>(); })
      .Field("vertices", &Mesh::vertices)
      .Field("colors", &Mesh::colors)
      .Field("uv", &Mesh::uv)
      .Field("uv2", &Mesh::uv2)
      .Field("normals", &Mesh::normals)
      .Field("tangents", &Mesh::tangents)
      .Field("triangles", &Mesh::triangles)
      .Method("Clear", &Mesh::Clear)
      .Method("MarkChanged", &Mesh::MarkChanged);
}

void Sprite::Describe(Registry& types) {
  types.Class<Sprite, Asset>("Engine.Sprite");
  ClassOf<Sprite>().construct = nullptr;
  // The three defaults belong to the last three names: a pivot in the middle, 100 pixels per unit
  // and no border. The properties have no setters, so a script that wants another rect or pivot
  // creates another sprite.
  types.Extend<Sprite>()
      .Static("Create", &Sprite::Create, {Value(Vector2{0.5f, 0.5f}), 100.f, Value(Vector4{})})
      .Names("texture, rect, pivot, pixelsPerUnit, border")
      .Property("texture", &Sprite::GetTexture)
      .Property("rect", &Sprite::GetRect)
      .Property("pivot", &Sprite::Pivot)
      .Property("border", &Sprite::Border)
      .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
      .Property("outerUV", &Sprite::OuterUV)
      .Property("innerUV", &Sprite::InnerUV);
  // A picture asked for as a sprite is one sprite of the whole picture.
  AddAssetType(ClassOf<Sprite>(), {".png", ".jpg", ".jpeg"}, [](const AssetFile& file) -> Value {
    auto texture = Texture2D::Decode(file.bytes, file.name);
    // Measured before the texture is moved into Create, after which the pointer here is empty. A
    // picture of 64 by 32 gives the rect 0, 0, 64, 32.
    const Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
    return Sprite::Create(std::move(texture), whole);
  });
}

void SpriteAtlas::Describe(Registry& types) {
  using T = SpriteAtlas;
  types.Class<T, Asset>("Engine.SpriteAtlas");
  ClassOf<T>().construct = nullptr;
  // Add takes the border before the pivot, while Sprite's Create takes the pivot first. The
  // defaults follow that order, so swapping the names alone would mismatch them.
  types.Extend<T>()
      .Static("New",
              [](std::shared_ptr<Texture2D> texture) {
                // The atlas starts with a texture and no sprites of its own making; a script cuts
                // them out with Add, while a file of the type below describes them in JSON.
                auto atlas = std::make_shared<T>();
                atlas->SetTexture(std::move(texture));
                return atlas;
              })
      .Names("texture")
      .Property("texture", &T::GetTexture)
      .Property("spriteCount", &T::SpriteCount)
      .Method("Add", &T::Add, {Value(Vector4{}), Value(Vector2{0.5f, 0.5f})})
      .Names("name, rect, border, pivot")
      .Method("GetSprite", &T::GetSprite)
      .Names("name")
      .Method("GetSprites", &T::GetSprites);
  AddAssetType(ClassOf<T>(), {".atlas"}, [](const AssetFile& file) -> Value {
    return T::Read(ParseJson(file.bytes), std::string(StemOf(file.name)));
  });
}

void Camera::Describe(Registry& types) {
  using T = Camera;
  // The flags come before the camera, whose clearFlags field has this type. RenderSystem clears
  // colour for Skybox and SolidColor alike, both with backgroundColor; Depth clears depth and
  // stencil alone.
  types.Enum<CameraClearFlags>("Engine.CameraClearFlags",
                               {{"Skybox", CameraClearFlags::Skybox},
                                {"SolidColor", CameraClearFlags::SolidColor},
                                {"Depth", CameraClearFlags::Depth},
                                {"Nothing", CameraClearFlags::Nothing}});
  types.Record<Ray>("Engine.Ray")
      .Field("origin", &Ray::origin)
      .Field("direction", &Ray::direction)
      .Method("GetPoint", &Ray::GetPoint)
      .Names("distance");
  // The fields are open to scripts, and a change takes effect when the camera is next drawn. What
  // is worked out from them, such as pixelRect and aspect, has a getter alone, as have main and
  // allCameras.
  types.Class<T, Behaviour>("Engine.Camera")
      .StaticProperty("main", &T::Main)
      .StaticProperty("allCameras", &T::AllCameras)
      .Field("orthographic", &T::orthographic)
      .Field("orthographicSize", &T::orthographicSize)
      .Field("fieldOfView", &T::fieldOfView)
      .Field("nearClipPlane", &T::nearClipPlane)
      .Field("farClipPlane", &T::farClipPlane)
      .Field("depth", &T::depth)
      .Field("clearFlags", &T::clearFlags)
      .Field("backgroundColor", &T::backgroundColor)
      .Field("cullingMask", &T::cullingMask)
      .Field("rect", &T::rect)
      .Field("targetTexture", &T::targetTexture)
      .Property("pixelRect", &T::PixelRect)
      .Property("aspect", &T::Aspect)
      .Method("WorldToScreenPoint", &T::WorldToScreenPoint)
      .Names("world")
      .Method("ScreenToWorldPoint", &T::ScreenToWorldPoint)
      .Names("screen")
      .Method("ScreenPointToRay", &T::ScreenPointToRay)
      .Names("screen");
}

void Renderer::Describe(Registry& types) {
  using T = Renderer;
  types.Class<T, Behaviour>("Engine.Renderer");
  // Scripts cannot construct the bare base; MeshRenderer below keeps its construct function.
  ClassOf<T>().construct = nullptr;
  types.Extend<T>()
      .Field("sharedMaterials", &T::sharedMaterials)
      .Field("sortingOrder", &T::sortingOrder)
      .Property("sharedMaterial", &T::SharedMaterial, &T::SetSharedMaterial)
      .Property("materials", &T::Materials, &T::SetMaterials)
      .Property("material", &T::OwnMaterial, [](T& self, std::shared_ptr<Material> material) {
        // Assigning one material hands over a list of one, so it stands for the renderer's whole
        // list and not just for its first entry.
        self.SetMaterials({std::move(material)});
      });
  // MeshRenderer and SortingGroup are registered here, not by a call of their own in
  // DescribeRender. MeshRenderer names Renderer as its base and so follows it.
  types.Class<MeshRenderer, T>("Engine.MeshRenderer").Field("mesh", &MeshRenderer::mesh);
  types.Class<SortingGroup, Behaviour>("Engine.SortingGroup")
      .Field("sortingOrder", &SortingGroup::sortingOrder);
}

void CommandBuffer::Describe(Registry& types) {
  using T = CommandBuffer;
  // Scripts have no matrices: their meshes are drawn where they lie, under SetOrthographic's box.
  types.Class<T>("Engine.CommandBuffer")
      .Static("New", [](const std::string& name) { return std::make_shared<T>(name); }, {""})
      .Names("name")
      .Property(
          "name", [](const T& self) { return self.name; },
          [](T& self, const std::string& name) { self.name = name; })
      .Property("count", &T::Count)
      .Method("Clear", &T::Clear)
      .Method("SetRenderTarget", &T::SetRenderTarget)
      .Names("target")
      .Method("ClearRenderTarget", &T::ClearRenderTarget, {Value(Color{0, 0, 0, 0})})
      .Names("clearDepth, clearColor, background")
      .Method("SetOrthographic", &T::SetOrthographic)
      .Names("left, right, bottom, top")
      .Method("DrawMesh",
              [](T& self, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
                // The empty braces fill the place of the matrix, so a script passes just the mesh
                // and the material.
                self.DrawMesh(std::move(mesh), {}, std::move(material));
              })
      .Names("mesh, material");
  // Nothing is constructed here: Statics registers a name that holds static functions, as
  // Engine.Screen does.
  types.Statics("Engine.Graphics")
      .Static("ExecuteCommandBuffer", &Graphics::ExecuteCommandBuffer)
      .Names("buffer");
}

void DescribeRender(Registry& types) {
  // Texture2D goes first because RenderTexture names it as its base. A new class that derives from
  // one of these belongs after it.
  Texture2D::Describe(types);
  RenderTexture::Describe(types);
  Shader::Describe(types);
  Material::Describe(types);
  Mesh::Describe(types);
  Sprite::Describe(types);
  SpriteAtlas::Describe(types);
  Camera::Describe(types);
  Renderer::Describe(types);
  CommandBuffer::Describe(types);
  // The drawCalls property looks up the render system each time it is read, not when it is
  // registered. It gives the count stored by the last frame drawn, so a script that reads it while
  // cameras are drawing still sees the previous frame's number.
  types.Statics("Engine.Screen")
      .StaticProperty("width", &Screen::Width)
      .StaticProperty("height", &Screen::Height)
      .StaticProperty("drawCalls", [] { return Global<RenderSystem>().DrawCalls(); })
      .Static("ReadPixels", &Screen::ReadPixels)
      .Static("Capture", &Screen::Capture)
      .Names("path")
      .Static("CaptureAfterDrawing", &Screen::CaptureAfterDrawing)
      .Names("path");
}

}  // namespace engine
