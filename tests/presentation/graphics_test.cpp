/*
 * Checks the mesh graphics, the clipping rectangle, the detail switches, the texture helper and
 * the layer check of the presentation code. Tests build objects in a headless window of 100 by 100
 * pixels, often set fields through a script, run frames and then read meshes, materials, object
 * states, pixels or logged errors. Much of the behaviour happens in a frame rather than in the
 * call that sets a field, so the frames between setting and checking matter. Materials are shared
 * pointers, and several checks depend on a component writing to the very object that the test
 * holds.
 */
#include <gtest/gtest.h>

#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/effects/particle_system.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/layers.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/script/state.h"
#include "presentation/graphics/graphics_mgr.h"
#include "presentation/graphics/rect_size.h"
#include "presentation/graphics/renderer_layer_checker_in_editor.h"
#include "presentation/graphics/ui_mesh_fx_shader.h"
#include "presentation/inner_scroll_rect.h"
#include "presentation/presentation.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class GraphicsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Framework::DescribePresentation); }
  GraphicsTest() { Global<Window>().Open({.width = 100, .height = 100, .headless = true}); }

  // A square of `size` units in mesh space (drawn 100 times larger) from the origin.
  static std::shared_ptr<Mesh> Square(float size) {
    // The corners run from the origin up, across and down again, so vertex 2 is the far corner
    // (size, size) that the tests look at.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, size, 0}, {size, size, 0}, {size, 0, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    return mesh;
  }
  // On an overlay canvas, its pivot at the screen's bottom-left corner.
  template <class T>
  static Ref<T> Make(const std::string& name = "Mesh") {
    // Each call makes a new canvas. With the default name, scripts reach the graphic as
    // "Canvas/Mesh".
    auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    auto graphic = SceneObject::Create(name, &canvas->GetTransform())->AddComponent<T>();
    RectTransform& rect = graphic->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({100, 100});
    return graphic;
  }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
  // Compares with a tolerance of 0.001 per component, for rectangles that come out of a camera's
  // projection and may carry rounding errors.
  static void ExpectNear(Vector4 actual, Vector4 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
  }
};

TEST_F(GraphicsTest, AUIMeshDrawsItsMeshAHundredTimesLargerInWhite) {
  auto graphic = Make<UIMesh>();
  RunFrame(1 / 60.0);
  EXPECT_EQ(graphic->BuiltMesh().CurrentVertCount(), 0);  // no mesh, nothing drawn
  script::State lua;
  // The script receives the mesh as a global and assigns it to the component itself, so the
  // field's script binding is tested along with the drawing.
  lua.Globals().Set("square", Square(0.5f));
  lua.DoString(R"(
    local mesh = Engine.SceneObject.Find("Canvas/Mesh"):GetComponent(UIMesh)
    mesh.color = Engine.Color.New(1, 0, 0, 1)  -- the mesh's vertices are white whatever it is
    mesh.m_MeshData = square
  )",
               "mesh");
  RunFrame(1 / 60.0);
  // A size of 0.5 becomes 50 pixels, so (25, 25) is inside the square and (75, 75) outside. The
  // pixel is white although the script chose red.
  EXPECT_EQ(At(25, 25), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(At(75, 75), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(graphic->BuiltMesh().Vertices()[2].position, (Vector3{50, 50, 0}));
}

TEST_F(GraphicsTest, AUIMeshDropsUnevenTextureSetsAndAnIncompleteLastTriangle) {
  auto mesh = Square(1);
  mesh->uv2 = {{1, 1}, {1, 1}, {1, 1}};  // one short
  // Seven indices make two whole triangles and one left over; six remain.
  mesh->triangles = {0, 1, 2, 2, 3, 0, 1};
  // The conversion is static and needs neither a canvas nor a frame, only a helper to fill.
  VertexHelper vh;
  UIMesh::AddMeshToVertexHelper(*mesh, vh);
  ASSERT_EQ(vh.CurrentVertCount(), 4);
  EXPECT_EQ(vh.CurrentIndexCount(), 6);
  EXPECT_EQ(vh.Vertices()[2].uv0, (Vector2{1, 1}));
  // The mesh's "uv2" is what the helper calls uv1. With three entries for four vertices the whole
  // set is dropped, so even vertex 2, which had an entry, reads zero. The mesh has no normals, and
  // they come out as zero too.
  EXPECT_EQ(vh.Vertices()[2].uv1, (Vector2{0, 0}));
  EXPECT_EQ(vh.Vertices()[2].normal, (Vector3{0, 0, 0}));
  EXPECT_EQ(vh.Vertices()[2].position, (Vector3{100, 100, 0}));
}

TEST_F(GraphicsTest, TheEffectComponentCopiesItsFieldsIntoTheMaterialsThatHaveThem) {
  auto fx = Make<UIMeshFXshader_01_2018>();
  // A square of 1 covers all 100 by 100 pixels, so any black pixel later on comes from the
  // clipping and not from the mesh's edge.
  fx->m_MeshData = Square(1);
  auto material = std::make_shared<Material>(Shader::Find(UIMeshFXshader_01_2018::kShaderName));
  // Stops here if the shader is not found by its name, since the checks below depend on its
  // properties.
  ASSERT_TRUE(material->GetShader());
  script::State lua;
  lua.Globals().Set("material", material);
  lua.DoString(R"(
    local fx = Engine.SceneObject.Find("Canvas/Mesh"):GetComponent(UIMeshFXshader_01_2018)
    fx.material = material
    fx.m_m_Color = Engine.Color.New(0, 1, 0, 1)
    fx.m_m_Brightness = 1
    fx.m_m_MainTexTiling = Engine.Vector2.New(2, 3)
    fx.m_m_RectSize = Engine.Vector4.New(0, 0, 40, 100)
    fx.m_m_ShowRectSize = 1
    fx.m_m_StencilReadMask = 7
  )",
               "fx");
  RunFrame(1 / 60.0);
  // Read from the material made above, which shows that the component writes to the assigned
  // object itself and not to a copy.
  EXPECT_EQ(material->GetColor("_Color"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(material->GetTextureScale("_MainTex"), (Vector2{2, 3}));
  EXPECT_EQ(material->GetFloat("_StencilReadMask"), 7);
  // The pixels are read after a second frame, which is drawn with the values already in the
  // material.
  RunFrame(1 / 60.0);
  // Clipped to the screen rectangle that "_RectSize" gives.
  EXPECT_EQ(At(20, 50), (Color32{0, 255, 0, 255}));
  // The rectangle runs from x = 0 to x = 40, so column 60 is clipped although the mesh covers it.
  EXPECT_EQ(At(60, 50), (Color32{0, 0, 0, 255}));

  // A material of another shader gets only what it has; one field more is no failure.
  auto plain = std::make_shared<Material>();
  fx->SetMaterial(plain);
  // Changed after the material was swapped, so the blue can only have reached the new material
  // through the frame that follows.
  fx->m_m_Color = {0, 0, 1, 1};
  RunFrame(1 / 60.0);
  EXPECT_EQ(plain->GetColor("_Color"), (Color{0, 0, 1, 1}));
  EXPECT_FALSE(plain->GetShader()->HasProperty("_Dissolve"));
  // Every property of the table is a property of the shader.
  for (const char* name : {"_MainTex", "_isReverseMask", "_Area", "_DissolveColor",
                           "_DistortMaskTex", "_ColorMask", "_RectSize"}) {
    EXPECT_TRUE(material->HasProperty(name)) << name;
  }
}

TEST_F(GraphicsTest, RectSizeHandsTheScreenRectangleToTheEffectMaterialsBelowIt) {
  auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  // Half the view's height is 50 and the camera stands at (50, 50), so it sees 0 to 100 both ways:
  // one world unit is one pixel. Its distance of 10 is the depth expected in the screen position.
  camera->orthographic = true;
  camera->orthographicSize = 50;
  camera->GetTransform().SetPosition({50, 50, -10});
  camera->cullingMask = 1 << LayerMask::NameToLayer("UI");
  auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  auto object = SceneObject::Create("Clip", &canvas->GetTransform());
  auto& rect = *object->AddComponent<RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  // The pivot is off centre on purpose of the numbers: left is 30 - 0.25 x 40 = 20 and bottom is
  // 60 - 0.5 x 20 = 50, which makes the rectangle (20, 50) to (60, 70).
  rect.SetPivot({0.25f, 0.5f});
  rect.SetSizeDelta({40, 20});
  rect.SetAnchoredPosition({30, 60});
  const auto fxShader = Shader::Find(UIMeshFXshader_01_2018::kShaderName);
  auto model = SceneObject::Create("Model", &object->GetTransform());
  auto renderer = model->AddComponent<MeshRenderer>();
  renderer->sharedMaterials = {std::make_shared<Material>(fxShader), std::make_shared<Material>()};
  model->SetActive(false);  // inactive models are found too
  auto scroller = SceneObject::Create("Scroll", &canvas->GetTransform());
  auto view = scroller->AddComponent<ScrollRect>();
  auto clip = object->AddComponent<RectSize>();
  // Set before the first frame, in which the component starts and takes up its scroll view.
  clip->scroll = scroller;
  RunFrame(1 / 60.0);
  ExpectNear({clip->screen.x, clip->screen.y, clip->screen.z, 0}, {30, 60, 10, 0});
  EXPECT_EQ(clip->width, 40);
  // Both materials are listed, whatever their shader; just the one with the effect shader is
  // handed the rectangle.
  ASSERT_EQ(clip->materials.size(), 2u);
  EXPECT_EQ(clip->materials[0]->GetFloat("_ShowRectSize"), 1);
  ExpectNear(clip->materials[0]->GetVector("_RectSize"), {20, 50, 60, 70});
  EXPECT_EQ(clip->materials[1]->GetFloat("_ShowRectSize"), 0);  // not the effect shader

  // A scroll hands the same rectangle to the materials then below it.
  auto later = SceneObject::Create("Later", &object->GetTransform())->AddComponent<MeshRenderer>();
  // This renderer came after the first hand-out, so its material stays out of the list until the
  // scroll event below.
  later->sharedMaterials = {std::make_shared<Material>(fxShader)};
  // The list is gathered anew at the event and grows from two to three.
  view->onValueChanged.Invoke({0, 1});
  ASSERT_EQ(clip->materials.size(), 3u);
  ExpectNear(clip->materials[2]->GetVector("_RectSize"), {20, 50, 60, 70});

  // The inner one of nested scroll views is asked for by its kind.
  auto inner = SceneObject::Create("Inner", &canvas->GetTransform());
  auto innerView = inner->AddComponent<Framework::InnerScrollRect>();
  auto nested = SceneObject::Create("Nested", &canvas->GetTransform())->AddComponent<RectSize>();
  nested->scroll = inner;
  nested->isInner = true;
  // This one asks for the inner kind but points to an object that has only a plain scroll view.
  auto wrongKind = SceneObject::Create("Wrong", &canvas->GetTransform())->AddComponent<RectSize>();
  wrongKind->scroll = scroller;
  wrongKind->isInner = true;
  RunFrame(1 / 60.0);
  // The null entry is a marker: gathering the materials again removes it, so its presence
  // afterwards tells whether the scroll event reached the component.
  nested->materials.push_back(nullptr);
  wrongKind->materials.push_back(nullptr);
  innerView->onValueChanged.Invoke({0, 1});
  view->onValueChanged.Invoke({0, 1});
  EXPECT_TRUE(nested->materials.empty());      // handed again: nothing below it
  EXPECT_EQ(wrongKind->materials.size(), 1u);  // a plain scroll view is not the inner kind

  // No camera sees its layer: the screen position stays at zero.
  auto unseen = SceneObject::Create("Unseen", &canvas->GetTransform())->AddComponent<RectSize>();
  // The camera's mask holds the "UI" layer alone, so no camera matches this name.
  unseen->layer = "Popup";
  RunFrame(1 / 60.0);
  EXPECT_EQ(unseen->screen, (Vector3{}));
}

TEST_F(GraphicsTest, GraphicsSwitchesShowTheLevelsUpToOrExactlyTheChosenOne) {
  auto root = SceneObject::Create("Effects");
  std::vector<Ref<SceneObject>> levels;
  SceneObject::Create("Switch", &root->GetTransform());
  for (int key = 0; key < 3; ++key) {
    // The levels are siblings of the switch, not its children; it knows them solely through its
    // list.
    levels.push_back(SceneObject::Create("Level " + std::to_string(key), &root->GetTransform()));
  }
  script::State lua;
  lua.Globals().Set("levels", std::vector<Ref<SceneObject>>(levels));
  // The holder is inactive while the switch is added and filled, so the list is complete when the
  // object becomes active. Lua counts from 1, so key 0 takes levels[1]. The setter sits on the
  // parent and reaches the switch below it.
  lua.DoString(R"(
    local holder = Engine.SceneObject.Find("Effects/Switch")
    holder.active = false
    switch = holder:AddComponent(Game.GraphicsMgr.GraphicsCompObjSwitch)
    local list = {}
    for key = 0, 2 do
      local config = Game.GraphicsMgr.DictConfig.New()
      config.key = key
      config.obj = { levels[key + 1] }
      list[#list + 1] = config
    end
    switch.configList = list
    holder.active = true
    setter = Engine.SceneObject.Find("Effects"):AddComponent(Game.GraphicsMgr.GraphicsCommonSetter)
    ok = setter:SetGraphics(1)
  )",
               "levels");
  // Globals outlive a single DoString, so the result and the switch set by the script above can
  // still be used here.
  EXPECT_EQ(lua.DoString("return ok"), base::Value(true));
  EXPECT_TRUE(levels[0]->IsActive());
  EXPECT_TRUE(levels[1]->IsActive());
  EXPECT_FALSE(levels[2]->IsActive());
  // By default a choice of 1 shows keys 0 and 1. Without the incremental mode the key must be
  // equal, and level 0 goes dark.
  lua.DoString("switch.isIncremental = false setter:SetGraphics(1)");
  EXPECT_FALSE(levels[0]->IsActive());
  EXPECT_TRUE(levels[1]->IsActive());
  EXPECT_FALSE(levels[2]->IsActive());
}

TEST_F(GraphicsTest, MeshRenderExtendSetsATextureOnTheSharedMaterial) {
  auto first = SceneObject::Create("First")->AddComponent<MeshRenderer>();
  auto second = SceneObject::Create("Second")->AddComponent<MeshRenderer>();
  auto shared = std::make_shared<Material>();
  // Both renderers hold the same material. A texture set through the first has to be visible
  // through the second, which would fail if the helper made a copy.
  first->sharedMaterials = second->sharedMaterials = {shared};
  auto texture = std::make_shared<Texture2D>(2, 2);
  script::State lua;
  lua.Globals().Set("renderer", first);
  lua.Globals().Set("texture", texture);
  lua.DoString("Game.MeshRenderExtend.SetMaterialsTexture(renderer, '_Glow', texture)", "extend");
  EXPECT_EQ(second->SharedMaterial()->GetTexture("_Glow"), texture);
}

TEST_F(GraphicsTest, TheLayerCheckReportsRenderersOffItsLayerInTheAuthoringToolOnly) {
  auto root = SceneObject::Create("Root");
  auto child = SceneObject::Create("Child", &root->GetTransform());
  child->AddComponent<MeshRenderer>();
  // An inactive mesh renderer is still reported, unlike the inactive particles further down.
  child->SetActive(false);
  auto onLayer = SceneObject::Create("Fine", &root->GetTransform());
  onLayer->layer = LayerMask::NameToLayer("Scene");
  onLayer->AddComponent<MeshRenderer>();
  // Particles count only while they draw.
  auto sparks = SceneObject::Create("Sparks", &root->GetTransform());
  sparks->AddComponent<ParticleSystemRenderer>();
  sparks->SetActive(false);
  // Added while the authoring setting is off; the reference turns false once the component has
  // been destroyed.
  auto removed = root->AddComponent<Game::RendererLayerCheckerInEditor>();
  RunFrame(1 / 60.0);
  EXPECT_FALSE(removed);  // on a device it goes at once

  Settings<DeviceSettings>().editor = true;
  auto checker = root->AddComponent<Game::RendererLayerCheckerInEditor>();
  // These frames make up about a third of a second. At least one report must have come by then,
  // and several are allowed.
  for (int i = 0; i < 21; ++i) RunFrame(1 / 60.0);
  EXPECT_EQ(checker->_layerInt, LayerMask::NameToLayer("Scene"));
  const auto errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  // Each error has to name Root/Child, so a report about "Fine" or "Sparks" would fail here.
  for (const auto& error : errors) {
    EXPECT_NE(error.find("The layer should be Scene. Root/Child"), std::string::npos) << error;
  }
}

}  // namespace
