/*
 * Builds whole interfaces from Lua and checks them from C++, by values read back from the script
 * state and by the pixels of a captured frame. Each test opens a window first, runs one script
 * that creates the scene objects, and then runs a frame, since drawing and the screenshot wait for
 * it. Globals set by the script carry its results to the later checks.
 */
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class UiScriptTest : public ProcessTest {
 protected:
  // The scripts find classes, enums and functions under `Engine` through this registration, so it
  // has to come before the first script.
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
};

TEST_F(UiScriptTest, AProgramOpensTheDevicesScreenAndScriptsBuildAnInterfaceOnIt) {
  // The size must be set before the window opens, because WindowOptions::ForDevice takes it from
  // these settings.
  auto& device = Settings<DeviceSettings>();
  device.screenWidth = 120;
  device.screenHeight = 90;
  Global<Window>().Open(WindowOptions::ForDevice(true));
  script::State lua;
  const std::string shot = Path("shot.png");
  // Hands the path to Lua as a global, as the raw string below cannot take in a C++ value.
  lua.DoString("shot = '" + shot + "'");
  // The anchors stretch the panel along the bottom of the 120 wide screen. A sizeDelta.x of -20
  // makes it 120 - 20 = 100 wide, and the pivot at the middle leaves 10 pixels free on each side.
  lua.DoString(R"(
    local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
    canvas.sortingOrder = 5
    local object = Engine.SceneObject.New("Panel", canvas.transform)
    local image = object:AddComponent("Engine.Image")
    local rect = image.rectTransform
    rect.anchorMin = Engine.Vector2.New(0, 0)
    rect.anchorMax = Engine.Vector2.New(1, 0)
    rect.pivot = Engine.Vector2.New(0.5, 0)
    rect:SetSizeWithCurrentAnchors(Engine.RectAxis.Vertical, 30)
    rect.anchoredPosition = Engine.Vector2.New(0, 0)
    local texture = Engine.Texture2D.New(2, 2)
    for x = 0, 1 do for y = 0, 1 do texture:SetPixel(x, y, Engine.Color.New(1, 1, 1, 1)) end end
    texture:Apply()
    local pixels = texture:GetPixels32()
    pixelCount, firstRed = #pixels, pixels[1].r
    image.sprite = Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, 2, 2))
    image.color = Engine.Color.New(1, 1, 0, 1)
    heard = 0
    rect.onResized:AddListener(function() heard = heard + 1 end)
    rect.sizeDelta = Engine.Vector2.New(-20, 30)
    width = rect.rect.width
    Engine.Screen.CaptureAfterDrawing(shot)
  )",
               "ui");
  EXPECT_EQ(lua.DoString("return Engine.Screen.width"), Value(120));
  // The listener joins after the height was set, so it hears just the later change of sizeDelta.
  EXPECT_EQ(lua.DoString("return heard"), Value(1));
  EXPECT_EQ(lua.DoString("return pixelCount"), Value(4));
  EXPECT_EQ(lua.DoString("return firstRed"), Value(255));
  EXPECT_EQ(lua.DoString("return width"), Value(100));
  // The script merely asked for the capture; the file appears once a frame has been drawn.
  EXPECT_FALSE(files::IsFile(shot));
  RunFrame(1 / 60.0);
  const auto pixels = Texture2D::Decode(files::Read(shot), "shot");
  EXPECT_EQ(pixels->Width(), 120);
  // The panel covers x from 10 to 109 and y from 0 to 29, with row 0 at the bottom. These two
  // pixels are opposite corners of it, and the two after them lie just outside its left and top
  // edges. The white sprite times the colour (1, 1, 0) gives yellow.
  EXPECT_EQ(pixels->GetPixel32(10, 0), (Color32{255, 255, 0, 255}));
  EXPECT_EQ(pixels->GetPixel32(109, 29), (Color32{255, 255, 0, 255}));
  EXPECT_EQ(pixels->GetPixel32(9, 0), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(pixels->GetPixel32(50, 30), (Color32{0, 0, 0, 255}));
}

TEST_F(UiScriptTest, ScriptsReachCamerasMaterialsAtlasesAndTheRestOfTheInterface) {
  Global<Window>().Open({.width = 40, .height = 20, .headless = true});
  script::State lua;
  // Touches many types in one go and joins what it reads into one string. Order matters in places:
  // the material is copied after its texture scale is set, so that the copy can show the scale,
  // and the canvas gets its camera before the panel is added.
  const Value result = lua.DoString(R"(
    local eye = Engine.SceneObject.New("Eye"):AddComponent(Engine.Camera)
    eye.orthographic = true
    eye.clearFlags = Engine.CameraClearFlags.SolidColor
    eye.cullingMask = 1
    local ray = eye:ScreenPointToRay(Engine.Vector3.New(20, 10, 0))
    local target = Engine.RenderTexture.New(4, 4)
    local material = Engine.Material.New()
    material.color = Engine.Color.New(1, 0, 0, 1)
    material:SetTextureScale("_MainTex", Engine.Vector2.New(2, 1))
    local copy = Engine.Material.New(material)
    local texture = Engine.Texture2D.New(8, 8)
    local atlas = Engine.SpriteAtlas.New(texture)
    atlas:Add("a", Engine.Rect.New(0, 0, 4, 4), Engine.Vector4.New(1, 1, 1, 1))
    local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
    canvas.renderMode = Engine.RenderMode.ScreenSpaceCamera
    canvas.worldCamera = eye
    canvas.overrideSorting = false
    local scaler = canvas.sceneObject:AddComponent(Engine.CanvasScaler)
    scaler.uiScaleMode = Engine.ScaleMode.ScaleWithScreenSize
    scaler.referenceResolution = Engine.Vector2.New(80, 40)
    canvas.sceneObject:AddComponent(Engine.CanvasGroup).alpha = 0.5
    local panel = Engine.SceneObject.New("Panel", canvas.transform)
    local image = panel:AddComponent(Engine.Image)
    image.sprite = atlas:GetSprite("a")
    image.type = Engine.ImageType.Filled
    image.fillMethod = Engine.FillMethod.Radial360
    image.fillAmount = 0.5
    panel:AddComponent(Engine.Mask).showMaskGraphic = false
    local raw = Engine.SceneObject.New("Raw", panel.transform):AddComponent(Engine.RawImage)
    raw.texture = target
    raw.uvRect = Engine.Rect.New(0, 0, 0.5, 0.5)
    raw:SetNativeSize()
    local rect = raw.rectTransform
    rect:SetInsetAndSizeFromParentEdge(Engine.RectEdge.Left, 2, 10)
    local corners = rect:GetWorldCorners()
    local renderer = Engine.SceneObject.New("Quad"):AddComponent(Engine.MeshRenderer)
    renderer.mesh = Engine.Mesh.New()
    renderer.sharedMaterial = material
    local own = renderer.material
    return table.concat({
      tostring(ray.direction.z), tostring(copy:GetTextureScale("_MainTex").x),
      tostring(atlas.spriteCount), tostring(image.hasBorder), tostring(#corners),
      tostring(rect.rect.width), tostring(own ~= material), tostring(material:HasProperty("_Color")),
      tostring(Engine.Shader.Find("UI/Default"):HasProperty("_MainTex"))}, " ")
  )",
                                    "tour");
  // In order: the camera looks along +z; the copied material kept the scale 2; the atlas holds one
  // sprite, whose border of 1 the image sees; a rectangle has four corners; the inset call set the
  // width to 10; `renderer.material` is another object than the shared one; and both property
  // lookups succeed.
  EXPECT_EQ(result.ToString(), "1 2 1 true 4 10 true true true");
  RunFrame(1 / 60.0);
  // The count is read after the frame, and the comparison is made in Lua, so a boolean comes back.
  EXPECT_EQ(lua.DoString("return Engine.Screen.drawCalls > 0"), Value(true));
}

}  // namespace
