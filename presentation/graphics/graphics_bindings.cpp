/*
 * Registers the graphics components, their records and enums with the type registry, under the
 * names scripts use. Each class has its own Describe, and DescribeGraphics calls them all after
 * adding the effect shader's source as a built-in. The effect component's fields are generated
 * from the property table, while the others are listed by hand. A field renamed in a class must
 * keep its string here if scripts or scenes refer to it.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/graphics/graphics_mgr.h"
#include "presentation/graphics/mesh_render_extend.h"
#include "presentation/graphics/rect_size.h"
#include "presentation/graphics/renderer_layer_checker_in_editor.h"
#include "presentation/graphics/ui_mesh_fx_shader.h"

void UIMesh::Describe(base::Registry& types) {
  // m_MeshData goes through a setter because the canvas geometry is built from it; m_MaterialData
  // is a plain field, since populating the mesh does not read it.
  types.Class<UIMesh, engine::Graphic>("UIMesh")
      .Stored("m_MeshData", &UIMesh::m_MeshData,
              [](UIMesh& self, std::shared_ptr<engine::Mesh> mesh) {
                self.m_MeshData = std::move(mesh);
                // Must follow the assignment; without it the graphic would keep showing the
                // geometry of the previous mesh.
                self.SetVerticesDirty();
              })
      .Field("m_MaterialData", &UIMesh::m_MaterialData);
}

void UIMeshFXshader_01_2018::Describe(base::Registry& types) {
  using T = UIMeshFXshader_01_2018;
  // Held in a variable so that each table row can add its fields in a statement of its own.
  auto type = types.Class<T, UIMesh>("UIMeshFXshader_01_2018");
  type.Constant("kShaderName", std::string(T::kShaderName));
// The `#name` strings join with their neighbours at compile time: MainTex registers "m_m_MainTex",
// "m_m_MainTexTiling" and "m_m_MainTexOffset".
#define FX_DESCRIBE_TEXTURE(name)                           \
  type.Field("m_m_" #name, &T::m_m_##name)                  \
      .Field("m_m_" #name "Tiling", &T::m_m_##name##Tiling) \
      .Field("m_m_" #name "Offset", &T::m_m_##name##Offset);
// One macro serves colours, vectors and floats alike, because the member pointer carries the type.
#define FX_DESCRIBE_VALUE(name) type.Field("m_m_" #name, &T::m_m_##name);
  FX_SHADER_PROPERTIES(FX_DESCRIBE_TEXTURE, FX_DESCRIBE_VALUE, FX_DESCRIBE_VALUE, FX_DESCRIBE_VALUE)
#undef FX_DESCRIBE_TEXTURE
#undef FX_DESCRIBE_VALUE
}

void RectSize::Describe(base::Registry& types) {
  // `screen`, `width` and `height` are overwritten by the measuring in OnStart (`screen` only if a
  // camera sees the layer). A script that writes them later affects the next hand-over to the
  // materials. `scroll` and `isInner` are read only at start, when the subscription is made.
  types.Class<RectSize, engine::Behaviour>("RectSize")
      .Field("screen", &RectSize::screen)
      .Field("width", &RectSize::width)
      .Field("height", &RectSize::height)
      .Field("layer", &RectSize::layer)
      .Field("scroll", &RectSize::scroll)
      .Field("isInner", &RectSize::isInner)
      .StateField("rendArray", &RectSize::rendArray)
      .StateField("materials", &RectSize::materials)
      .Method("GetModelAllMaterialsAndChange", &RectSize::GetModelAllMaterialsAndChange)
      .Names("gameObject")
      .Method("OnValueChanged", &RectSize::OnValueChanged)
      .Names("value");
}

namespace Game {

void RendererLayerCheckerInEditor::Describe(base::Registry& types) {
  using T = RendererLayerCheckerInEditor;
  // The strings repeat those of NameOf, which looks the layers up by name, so a new enumerator has
  // to be added in both places.
  types.Enum<LayerName>("Game.LayerName", {{"Scene", LayerName::Scene},
                                           {"Content", LayerName::Content},
                                           {"Popup", LayerName::Popup},
                                           {"Top", LayerName::Top},
                                           {"UI", LayerName::UI}});
  // `_layer` is turned into `_layerInt` once, in OnStart, so a script has to choose the layer
  // before then.
  types.Class<T, engine::Behaviour>("Game.RendererLayerCheckerInEditor")
      .Field("_layer", &T::_layer)
      .StateField("_layerInt", &T::_layerInt);
}

namespace GraphicsMgr {

void GraphicsCompObjSwitch::Describe(base::Registry& types) {
  using T = GraphicsCompObjSwitch;
  // The element type of configList, described before the class whose field uses it.
  types.Record<DictConfig>("Game.GraphicsMgr.DictConfig")
      .Constructor()
      .Field("key", &DictConfig::key)
      .Field("obj", &DictConfig::obj);
  // configList is read only when the component wakes; entries added afterwards do not reach
  // SetGraphics.
  types.Class<T, engine::Behaviour>("Game.GraphicsMgr.GraphicsCompObjSwitch")
      .Field("isIncremental", &T::isIncremental)
      .Field("configList", &T::configList)
      .Method("SetGraphics", &T::SetGraphics)
      .Names("level");
}

void GraphicsCommonSetter::Describe(base::Registry& types) {
  types.Class<GraphicsCommonSetter, engine::Behaviour>("Game.GraphicsMgr.GraphicsCommonSetter")
      .Method("SetGraphics", &GraphicsCommonSetter::SetGraphics)
      .Names("level");
}

}  // namespace GraphicsMgr
}  // namespace Game

namespace Framework {

void DescribeGraphics(base::Registry& types) {
  // Registered under the very constant that RectSize compares shader names with, so the two cannot
  // drift apart.
  engine::Shader::AddBuiltIn(UIMeshFXshader_01_2018::kShaderName, FxShaderSource());
  // Comes before the effect component, which names UIMesh as its base.
  UIMesh::Describe(types);
  UIMeshFXshader_01_2018::Describe(types);
  RectSize::Describe(types);
  Game::RendererLayerCheckerInEditor::Describe(types);
  Game::GraphicsMgr::GraphicsCompObjSwitch::Describe(types);
  Game::GraphicsMgr::GraphicsCommonSetter::Describe(types);
  // These functions have no component behind them, so they are registered as statics with the
  // renderer as an explicit first argument.
  types.Statics("Game.MeshRenderExtend")
      .Static("SetMaterialsTexture", &Game::MeshRenderExtend::SetMaterialsTexture)
      .Names("object, propertyName, sprite");
}

}  // namespace Framework
